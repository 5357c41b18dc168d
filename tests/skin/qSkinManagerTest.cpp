// The skin manager: the order of its events and broadcasts, switching and
// failing skins, Active and SkinName rules, the single-manager rule and
// run-time image replacement.
#include <gtest/gtest.h>

#include "SkinTestUtil.h"
#include "forms/qSkinMenus.h"
#include "foundation/qMessages.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/base/TStrings.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TForm.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

// Stands in for the platform's main menu class, which the manager knows by name.
class TStandInMainMenu : public TComponent {
  VELMORA_CLASS(TStandInMainMenu, TComponent)
 public:
  using TComponent::TComponent;
};
// The registered name, not the C++ name, is what makes this class count as a main menu. Without it
// the menu test would see just another component.
VELMORA_REGISTER_CLASS_AS(TStandInMainMenu, "TMainMenu")

namespace {

// Records the pack's skin messages it receives, with the store's state.
class TRecorder : public TCustomControl {
 public:
  TRecorder(TComponent* owner, std::vector<std::string>* log, std::string name)
      : TCustomControl(owner), FLog(log), FName(std::move(name)) {}

 protected:
  // Both recorders and the manager's event handlers append to one log, so the position of an entry
  // gives the order across forms and events. Other messages leave the text null and aren't logged,
  // and every message still goes on to the base class.
  void WndProc(TMessage& m) override {
    const char* what = m.Msg == QM_SKINCHANGING  ? "CHANGING"
                       : m.Msg == QM_SKINCHANGED ? "CHANGED"
                       : m.Msg == QM_REPAINT     ? "REPAINT"
                       : m.Msg == QM_SKINREMOVED ? "REMOVED"
                                                 : nullptr;
    if (what) {
      std::string entry = std::string(what) + " " + FName;
      // The state is read at the moment the message arrives. CHANGED expects the skin active and
      // the update still running; if either flag is off, the entry ends in "(?)", so a wrong order
      // shows up as a different string. REPAINT and REMOVED carry no state.
      if (m.Msg == QM_SKINCHANGED) entry += SkinData.Active && SkinUpdating ? " (active, updating)" : " (?)";
      if (m.Msg == QM_SKINCHANGING)
        entry += !SkinData.Active && SkinUpdating ? " (inactive, updating)" : " (?)";
      FLog->push_back(entry);
    }
    TCustomControl::WndProc(m);
  }

 private:
  // Not owned. It points to the fixture's log, which outlives the recorders because TearDown
  // deletes the forms first.
  std::vector<std::string>* FLog;
  std::string FName;
};

class SkinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skins.Write("Good/Options.dat",
                "[TqButton]\nPaintingColor=5\nBordersMask=btn.bmp\n[FORM]\nImageFile=back.bmp\n[TqBitBtn]\n"
                "ParentClassName=TqButton\n");
    skins.Write("Good/btn.bmp", BmpBytes(135, 48));
    skins.Write("Good/back.bmp", BmpBytes(8, 8));
    skins.Write("Broken/Options.dat", "[TqButton]\nBordersMask=junk.bmp\n");
    skins.Write("Broken/junk.bmp", std::string("BM not a bitmap"));
    skins.Write("Zero/Options.dat", "[FORM]\nImageFile=zero.bmp\n");
    skins.Write("Zero/zero.bmp", std::vector<uint8_t>{});
    skins.MakeFolder("NoOptions");
    skins.Write("Empty/Options.dat", std::string());
    skins.Write("Junk/Options.dat",
                std::string("\x01\x02[[[\n=\nPaintingColor=red\n[S\n[T]\nPaintingBevel=99\n"));
    skins.Write("files/back.jpg", JpegBytes(16, 16));
    skins.Write("files/other.bmp", BmpBytes(45, 30));
    skins.Write("files/nopicture.bmp", BmpBytes(0, 0));
    skins.Write("files/notes.txt", std::string("text"));

    form1 = new TForm(Application);
    form2 = new TForm(Application);
    auto* r1 = new TRecorder(form1, &log, "r1");
    r1->SetParent(form1);
    auto* r2 = new TRecorder(form2, &log, "r2");
    r2->SetParent(form2);
    RegisterSkinableMenus();
    manager = new TqSkinManager(form1);
    manager->SetSkinDirectory(skins.PathOf("").substr(0, skins.Path().size() - 1));
    manager->OnBeforeChange = [this](TObject*) { log.push_back("before"); };
    manager->OnAfterChange = [this](TObject*) { log.push_back("after"); };
  }
  void TearDown() override {
    delete form2;
    delete form1;
    SkinData.Shutdown();
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }

  THeadlessSession session;
  TScratchFolder skins;
  std::vector<std::string> log;
  TForm* form1 = nullptr;
  TForm* form2 = nullptr;
  TqSkinManager* manager = nullptr;
};

TEST_F(SkinManagerTest, EachBroadcastReachesEveryFormBeforeTheNext) {
  manager->SetSkinName("Good");
  // The entries are grouped by message and not by form: r2 has to get CHANGING before r1 gets
  // CHANGED. No control may see the new skin while another still has to let go of the old one.
  const std::vector<std::string> expected = {
      "before",
      "CHANGING r1 (inactive, updating)",
      "CHANGING r2 (inactive, updating)",
      "CHANGED r1 (active, updating)",
      "CHANGED r2 (active, updating)",
      "REPAINT r1",
      "REPAINT r2",
      "after",
  };
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(SkinUpdating);
  EXPECT_TRUE(SkinData.Active);
  // The lower-case spelling is deliberate: the file says TqButton, and the section lookup must
  // ignore case.
  const int button = FindSectionIndex("tqbutton");
  // A missing section gives -1, which would become a huge index in the cast below, so the test
  // stops here.
  ASSERT_GE(button, 0);
  EXPECT_EQ(GeneralTable[static_cast<size_t>(button)].PaintingColor, 5);
  // TqBitBtn has no BordersMask of its own in Good, so this hit can only come through its
  // ParentClassName, TqButton.
  EXPECT_GE(FindMaskIndex(FindSectionIndex("TqBitBtn"), "TqBitBtn", "BORDERSMASK"), 0);
  EXPECT_NE(SkinData.SkinPath.find("Good"), std::string::npos);
}

TEST_F(SkinManagerTest, ActiveRules) {
  manager->SetSkinName("Good");
  log.clear();
  // A manager is active from the start, so this sets the value it already has.
  manager->SetActive(true);
  EXPECT_TRUE(log.empty()) << "the same value does nothing";
  manager->SetActive(false);
  // Switching off sends only REMOVED, between the two events, with no CHANGING, CHANGED or
  // REPAINT.
  EXPECT_EQ(log, (std::vector<std::string>{"before", "REMOVED r1", "REMOVED r2", "after"}));
  EXPECT_FALSE(SkinData.Active);
  EXPECT_TRUE(MaskTable.empty());
  EXPECT_FALSE(manager->SkinableMenus()->Active()) << "the skinned menus follow skinning";
  manager->SetActive(true);
  EXPECT_TRUE(manager->SkinableMenus()->Active());
  // One pair of events comes from switching off and one from switching on again; the log was
  // cleared after the skin was first set.
  EXPECT_EQ(Count("before"), 2);
  EXPECT_EQ(Count("after"), 2);
  EXPECT_TRUE(SkinData.Active);
  EXPECT_FALSE(MaskTable.empty()) << "switching on reloads the skin";
}

TEST_F(SkinManagerTest, NameWhileInactiveIsAppliedOnActivation) {
  manager->SetActive(false);
  // Drops the entries from switching off, so the next check sees only what setting the name does.
  log.clear();
  manager->SetSkinName("Good");
  EXPECT_TRUE(log.empty());
  // The name is only stored while the manager is inactive: no event fires and no table is filled
  // until activation.
  EXPECT_EQ(FindSectionIndex("TqButton"), -1);
  manager->SetActive(true);
  EXPECT_GE(FindSectionIndex("TqButton"), 0);
}

TEST_F(SkinManagerTest, EmptyNameClearsTheDirectory) {
  manager->SetSkinName("Good");
  // An empty name does more than unload the skin: it also clears the directory the fixture had
  // set.
  manager->SetSkinName("");
  EXPECT_EQ(manager->SkinDirectory(), "");
  EXPECT_TRUE(MaskTable.empty());
  EXPECT_TRUE(GeneralTable.empty());
}

TEST_F(SkinManagerTest, FolderWithoutOptionsAndNoInternalSkinGivesEmptyTables) {
  // Good is loaded first so that the tables have rows to lose; otherwise they would be empty in
  // any case.
  manager->SetSkinName("Good");
  manager->SetSkinName("NoOptions");
  EXPECT_TRUE(MaskTable.empty());
  EXPECT_TRUE(PatternTable.empty());
  EXPECT_TRUE(GeneralTable.empty()) << "no rows of the previous skin stay behind";
  EXPECT_EQ(SkinData.IniFile, nullptr);
  EXPECT_EQ(SkinData.SkinPath, "");
}

TEST_F(SkinManagerTest, AFailingImageStopsTheSwitchAndKeepsTheSkin) {
  manager->SetSkinName("Good");
  const size_t masks = MaskTable.size();
  log.clear();
  // The loop doesn't set Good again between the two failures, so the second round also proves that
  // the first left the old skin in place.
  for (const char* bad : {"Broken", "Zero"}) {
    try {
      manager->SetSkinName(bad);
      ADD_FAILURE() << bad << " loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(e.Message().find(std::string(bad) == "Broken" ? "junk.bmp" : "zero.bmp"), std::string::npos)
          << e.Message();
    }
    EXPECT_EQ(manager->SkinName(), "Good");
    EXPECT_TRUE(SkinData.Active);
    EXPECT_EQ(MaskTable.size(), masks);
    EXPECT_GE(FindSectionIndex("TqButton"), 0);
    EXPECT_NE(SkinData.SkinPath.find("Good"), std::string::npos);
  }
  // One "before" for each failed attempt. OnBeforeChange fires ahead of loading, so a handler
  // can't count on OnAfterChange to follow it.
  EXPECT_EQ(log, (std::vector<std::string>{"before", "before"})) << "no broadcast and no OnAfterChange";
}

TEST_F(SkinManagerTest, ImagesWithoutPixelsAreDroppedAndTheSwitchGoesOn) {
  skins.Write("Thin/Options.dat",
              "[TqButton]\nBordersMask=tall.bmp\nGlyphMask=wide.bmp\nImageFile=none.bmp\n"
              "HotImageFile=good.bmp\n");
  skins.Write("Thin/tall.bmp", BmpBytes(0, 5));
  skins.Write("Thin/wide.bmp", BmpBytes(5, 0));
  skins.Write("Thin/none.bmp", BmpBytes(0, 0));
  skins.Write("Thin/good.bmp", BmpBytes(3, 2));
  manager->SetSkinName("Good");
  manager->SetSkinName("Thin");
  EXPECT_EQ(manager->SkinName(), "Thin");
  EXPECT_TRUE(SkinData.Active);
  ASSERT_EQ(MaskTable.size(), 1u);
  EXPECT_EQ(MaskTable[0].PropertyName, "HOTIMAGEFILE");
  EXPECT_EQ(MaskTable[0].Bmp->Width(), 3);
}

TEST_F(SkinManagerTest, HostileOptionFilesNeverCrash) {
  // Names that lead to no usable option file give an empty skin and leave the manager active,
  // unlike a skin whose image fails, which throws. "Good/../Good" would reach a real folder if it
  // were followed as a path.
  for (const char* name : {"Empty", "Junk", "NoOptions", "../Good", "Good/../Good", "Missing"}) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(manager->SetSkinName(name));
    EXPECT_TRUE(SkinData.Active);
  }
  manager->SetSkinName("Junk");
  const int t = FindSectionIndex("T");
  // Finding T shows that the broken lines ahead of it don't stop the parser from reading a later
  // section.
  ASSERT_GE(t, 0);
  EXPECT_EQ(GeneralTable[static_cast<size_t>(t)].PaintingBevel, cbNone)
      << "a bevel out of range counts as missing";
  manager->SetSkinName("../Good");
  EXPECT_EQ(FindSectionIndex("TqButton"), -1) << "a name with separators names no folder";
}

TEST_F(SkinManagerTest, OnlyOneManager) {
  auto* second = new TqSkinManager(form2);
  // The text is read with back(), which needs at least one message. The constructor reports the
  // second manager in a dialog and doesn't throw.
  ASSERT_FALSE(session.Dialogs().Messages.empty());
  EXPECT_EQ(session.Dialogs().Messages.back().Text,
            "Please, be sure that only one exemplar of TqSkinManager component is present in project.");
  EXPECT_FALSE(second->IsRegistered());
  // The same directory and name would load Good through the registered manager, so the missing
  // section can only come from this one being unregistered.
  second->SetSkinDirectory(manager->SkinDirectory());
  second->SetSkinName("Good");
  EXPECT_EQ(FindSectionIndex("TqButton"), -1) << "an unregistered manager has no effect";
  delete manager;
  manager = nullptr;
  EXPECT_EQ(SkinData.Manager, nullptr);
  // Registration is decided at construction: a manager that was refused doesn't move up when the
  // place becomes free.
  EXPECT_FALSE(second->IsRegistered()) << "not even after the first is gone";
}

TEST_F(SkinManagerTest, SetSectionImageReplacesBitmapsAndJpegImages) {
  const std::string jpg = skins.PathOf("files/back.jpg"), bmp = skins.PathOf("files/other.bmp");
  EXPECT_FALSE(manager->SetSectionImage("FORM", "IMAGEFILE", bmp)) << "no active skin";
  manager->SetSkinName("Good");
  // Looks for a row by exact upper-case names and, unlike FindMaskIndex, doesn't follow parent
  // classes. The first case passes "Form" and "ImageFile" and is found as FORM and IMAGEFILE, so
  // the tables store names in upper case.
  auto own = [](const auto& list, const char* s, const char* p) {
    for (const auto& e : list)
      if (e.SectionName == s && e.PropertyName == p) return true;
    return false;
  };
  struct Case {
    const char* Section;
    const char* Property;
    std::string File;
    bool Result;
    bool MaskAfter, PatternAfter;  // FORM's IMAGEFILE as a bitmap / as a JPEG image
  };
  // The cases build on each other and must keep their order. The first moves FORM's image from the
  // mask table to the pattern table, the third moves it back, and the later ones expect it to stay
  // there, whether their own call succeeds or fails.
  const Case cases[] = {
      {"Form", "ImageFile", jpg, true, false, true},  // a JPEG replaces the bitmap
      {"FORM", "IMAGEFILE", jpg, true, false, true},  // and replaces itself
      {"FORM", "IMAGEFILE", bmp, true, true, false},  // and a bitmap replaces it back
      {"FORM", "IMAGEFILE", skins.PathOf("files/nopicture.bmp"), false, true, false},  // old one kept
      {"FORM", "IMAGEFILE", skins.PathOf("files/notes.txt"), false, true, false},
      {"FORM", "IMAGEFILE", skins.PathOf("files/absent.jpg"), false, true, false},
      {"", "IMAGEFILE", bmp, false, true, false},
      {"FORM", "", bmp, false, true, false},
      {"TqButton", "BORDERSMASK", jpg, false, true, false},  // masks are bitmaps
      {"TqButton", "GLYPHMASK", bmp, false, true, false},    // no entry to replace
      {"TqButton", "BORDERSMASK", bmp, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Section) + "." + c.Property + " <- " + c.File);
    EXPECT_EQ(manager->SetSectionImage(c.Section, c.Property, c.File), c.Result);
    EXPECT_EQ(own(MaskTable, "FORM", "IMAGEFILE"), c.MaskAfter);
    EXPECT_EQ(own(PatternTable, "FORM", "IMAGEFILE"), c.PatternAfter);
  }
  const int button = FindMaskIndex(FindSectionIndex("TqButton"), "TqButton", "BORDERSMASK");
  ASSERT_GE(button, 0);
  // The last case put in other.bmp, 45 wide, where Good's own btn.bmp is 135 wide, so the width
  // tells which one is in the table.
  EXPECT_EQ(MaskTable[static_cast<size_t>(button)].Bmp->Width(), 45);
  // The refused GLYPHMASK case must not have added a row either.
  EXPECT_FALSE(own(MaskTable, "TQBUTTON", "GLYPHMASK"));
}

TEST_F(SkinManagerTest, WhileLoadingTheRepaintWaitsForTheLoadedNotification) {
  // Setting the flag by hand puts the manager in the state it has while its form is being read.
  manager->IncludeState(csLoading);
  manager->SetSkinName("Good");
  EXPECT_EQ(log, (std::vector<std::string>{
                     "before", "CHANGING r1 (inactive, updating)", "CHANGING r2 (inactive, updating)",
                     "CHANGED r1 (active, updating)", "CHANGED r2 (active, updating)", "after"}));
  log.clear();
  manager->Loaded();
  // Loaded sends CHANGED a second time and then the REPAINT held back before. The update is over
  // by then, so the recorder writes "(?)", which is the expected result here and not an error.
  EXPECT_EQ(log, (std::vector<std::string>{"CHANGED r1 (?)", "CHANGED r2 (?)", "REPAINT r1", "REPAINT r2"}))
      << "the controls made after the skin was read get it now";
}

TEST_F(SkinManagerTest, MainMenusOfTheFormGoToTheSkinnedMenus) {
  auto* menu = new TStandInMainMenu(form1);
  auto* other = new TComponent(form1);
  manager->SetSkinName("Good");
  // The list is compared as a whole, so the plain component with the same owner must not be in it.
  EXPECT_EQ(manager->SkinableMenus()->HookedMenus(), (std::vector<TComponent*>{menu}));
  // A menu moved into the form later is taken over at once.
  auto* moved = new TStandInMainMenu(form2);
  // Changing the owner takes both calls. form2 isn't the manager's form, so until the insert this
  // menu isn't hooked.
  form2->RemoveComponent(moved);
  form1->InsertComponent(moved);
  EXPECT_EQ(manager->SkinableMenus()->HookedMenus(), (std::vector<TComponent*>{menu, moved}));
  delete moved;
  delete menu;
  delete other;
  // Deleted menus must leave the list, or it would keep pointers to freed components.
  EXPECT_TRUE(manager->SkinableMenus()->HookedMenus().empty());
}

TEST_F(SkinManagerTest, AManagerMadeWithoutRegisteredMenusSwitchesSkinsWithoutThem) {
  delete manager;
  SetSkinableMenusFactory(nullptr);
  manager = new TqSkinManager(form1);
  manager->SetSkinDirectory(skins.PathOf("").substr(0, skins.Path().size() - 1));
  new TStandInMainMenu(form1);
  EXPECT_EQ(manager->SkinableMenus(), nullptr);
  log.clear();
  manager->SetSkinName("Good");
  EXPECT_TRUE(SkinData.Active);
  EXPECT_EQ(Count("CHANGED r1 (active, updating)"), 1);
  manager->SetActive(false);
  EXPECT_FALSE(SkinData.Active);
}

TEST_F(SkinManagerTest, ListSkinsGivesInternalSkinsFirst) {
  TStringList names;
  const String first = manager->ListSkins(&names);
  ASSERT_GT(names.Count(), 0);
  EXPECT_EQ(first, names[0]) << "without internal skins the first folder";
  EXPECT_GE(names.IndexOf("Good"), 0);
  EXPECT_GE(names.IndexOf("NoOptions"), 0) << "listed whether or not it has an option file";
  manager->InternalSkins()->Add()->SetName("Inside");
  EXPECT_EQ(manager->ListSkins(&names), "Inside");
  EXPECT_EQ(names[0], "Inside");
  manager->SetSkinDirectory(skins.PathOf("absent"));
  // A directory that doesn't exist adds no names and isn't an error. The count of 1 on a list that
  // was filled before also shows that each call replaces the old contents.
  EXPECT_EQ(manager->ListSkins(&names), "Inside");
  EXPECT_EQ(names.Count(), 1);
}

}  // namespace

}  // namespace velmora::test
