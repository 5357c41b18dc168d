/*
 * Checks that memory, file and string streams agree on position, size and error behaviour.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/Streams.h"

namespace velmora {
namespace {

TEST(TMemoryStream, ReadWriteSeek) {
  TMemoryStream m;
  m.WriteBuffer("hello", 5);
  EXPECT_EQ(m.Size(), 5);
  EXPECT_EQ(m.Position(), 5);
  m.SetPosition(1);
  char buf[4] = {};
  m.ReadBuffer(buf, 3);
  EXPECT_EQ(std::string(buf, 3), "ell");
  // Only the final byte remains, so Read returns a short count where ReadBuffer throws.
  EXPECT_EQ(m.Read(buf, 4), 1);
  EXPECT_THROW(m.ReadBuffer(buf, 1), EReadError);
  // Moves to offset 3 of 5; writing three bytes overwrites two and grows the stream to 6.
  m.Seek(-2, soEnd);
  m.WriteBuffer("LOO", 3);
  EXPECT_EQ(std::string(m.Bytes().begin(), m.Bytes().end()), "helLOO");
  // Shrinking pulls the position back from 6 to the new end.
  m.SetSize(2);
  EXPECT_EQ(m.Position(), 2);
}

TEST(TFileStream, CreateReopenAndErrors) {
  std::string path = testing::TempDir() + "/velmora_stream_" + std::to_string(getpid()) + ".bin";
  {
    TFileStream f(path, fmCreate);
    f.WriteBuffer("abc", 3);
  }
  {
    TFileStream f(path, fmOpenRead);
    EXPECT_EQ(f.Size(), 3);
    TMemoryStream m;
    // A count of 0 copies the whole source.
    m.CopyFrom(&f, 0);
    EXPECT_EQ(m.Size(), 3);
  }
  DeleteFile(path);
  try {
    TFileStream f(path, fmOpenRead);
    FAIL();
  } catch (const EFOpenError& e) {
    // The message must name the file that failed.
    EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
  }
}

TEST(TStringStream, DataString) {
  TStringStream s("abc");
  s.Seek(0, soEnd);
  s.WriteBuffer("de", 2);
  EXPECT_EQ(s.DataString(), "abcde");
}

}  // namespace
}  // namespace velmora
