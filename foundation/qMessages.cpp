/*
 * Gives the message protocol its shared globals and turns message numbers into names for display.
 * The globals carry data that does not travel in the message record itself, so sender and handler
 * both reach for them around a send. The name lookup is independent of them: it walks a constant
 * table built at compile time.
 */
#include "foundation/qMessages.h"

#include <array>

namespace velmora {

constinit bool SkinUpdating = false;
constinit TqCacheInfo ParentCache;
String ChangedSection;

namespace {

struct TNamedMessage {
  uint32_t Msg;
  std::string_view Name;
};

// Stringizing the constant's own identifier keeps number and text from drifting apart.
#define QM_ENTRY(name) \
  TNamedMessage {      \
    name, #name        \
  }

// A new message needs its own entry here, or its name comes back empty.
constexpr std::array kNames{
    QM_ENTRY(QM_QUERYSTYLE),
    QM_ENTRY(QM_SETBGCHANGED),
    QM_ENTRY(QM_SKINCHANGED),
    QM_ENTRY(QM_SKINREMOVED),
    QM_ENTRY(QM_SKINCHANGING),
    QM_ENTRY(QM_GETPROVIDER),
    QM_ENTRY(QM_REPAINT),
    QM_ENTRY(QM_GETCACHE),
    QM_ENTRY(QM_SECTIONCHANGED),
    QM_ENTRY(QM_PARENTBGCHANGED),
    QM_ENTRY(QM_POSCHANGED),
    QM_ENTRY(QM_EM_SOFTCONTROLS),
    QM_ENTRY(QM_EM_PAINTCOLOR),
    QM_ENTRY(QM_EM_BORDERTOPCOLOR),
    QM_ENTRY(QM_EM_BORDERBOTTOMCOLOR),
    QM_ENTRY(QM_EM_PAINTBEVEL),
    QM_ENTRY(QM_EM_SELCOLOR),
    QM_ENTRY(QM_EM_SELBORDERWIDTH),
    QM_ENTRY(QM_EM_SELBORDERBEVEL),
    QM_ENTRY(QM_EM_SHADOWENABLED),
    QM_ENTRY(QM_EM_SHADOWCOLOR),
    QM_ENTRY(QM_EM_SHADOWTRANSPARENCY),
    QM_ENTRY(QM_EM_SHADOWOFFSET),
    QM_ENTRY(QM_EM_SHADOWBLUR),
    QM_ENTRY(QM_EM_SHADOWREFRESH),
    QM_ENTRY(QM_EM_ASSIGN),
    QM_ENTRY(QM_CM_SOFTCONTROLS),
    QM_ENTRY(QM_CM_PAINTCOLOR),
    QM_ENTRY(QM_CM_BACKGROUND),
    QM_ENTRY(QM_CM_SHADOWENABLED),
    QM_ENTRY(QM_CM_SHADOWCOLOR),
    QM_ENTRY(QM_CM_SHADOWTRANSPARENCY),
    QM_ENTRY(QM_CM_SHADOWOFFSET),
    QM_ENTRY(QM_CM_SHADOWBLUR),
    QM_ENTRY(QM_CM_SHADOWREFRESH),
    QM_ENTRY(QM_CM_ASSIGN),
};

#undef QM_ENTRY

}  // namespace

std::string_view MessageName(uint32_t msg) noexcept {
  for (const TNamedMessage& m : kNames)
    if (m.Msg == msg) return m.Name;
  // Gaps in the ranges end here too: 0xA405 passes IsPackMessage but has no entry.
  return {};
}

}  // namespace velmora
