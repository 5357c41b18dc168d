#include "platform/base/Streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/Properties.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TStream)
VELMORA_REGISTER_CLASS(TMemoryStream)
VELMORA_REGISTER_CLASS(TFileStream)
VELMORA_REGISTER_CLASS(TStringStream)

namespace {

// A target before the start becomes 0, but one past the end is kept: with size 10, offset -20 from
// soEnd gives 0 and offset 5 gives 15.
int64_t NewPosition(int64_t current, int64_t size, int64_t offset, TSeekOrigin origin) {
  int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? current : size;
  return std::max<int64_t>(0, base + offset);
}

template <class Buffer>
int64_t ReadFrom(const Buffer& data, int64_t& position, void* out, int64_t count) {
  int64_t size = static_cast<int64_t>(data.size());
  // A position past the end is legal, so this test also keeps n below from going negative.
  if (count <= 0 || position >= size) return 0;
  int64_t n = std::min(count, size - position);
  std::memcpy(out, data.data() + position, static_cast<size_t>(n));
  position += n;
  return n;
}

template <class Buffer>
int64_t WriteTo(Buffer& data, int64_t& position, const void* in, int64_t count) {
  if (count <= 0) return 0;
  // resize zero-fills any gap: with 3 bytes and position 5, writing 2 bytes gives size 7, with
  // bytes 3 and 4 zero.
  if (position + count > static_cast<int64_t>(data.size()))
    data.resize(static_cast<size_t>(position + count));
  std::memcpy(data.data() + position, in, static_cast<size_t>(count));
  position += count;
  return count;
}

}  // namespace

void TStream::ReadBuffer(void* Buffer, int64_t Count) {
  if (Count > 0 && Read(Buffer, Count) != Count)
    throw EReadError("the stream ended before " + std::to_string(Count) + " bytes could be read");
}

void TStream::WriteBuffer(const void* Buffer, int64_t Count) {
  if (Count > 0 && Write(Buffer, Count) != Count)
    throw EWriteError("the stream took fewer than the " + std::to_string(Count) + " bytes written");
}

int64_t TStream::CopyFrom(TStream* Source, int64_t Count) {
  // Zero rewinds Source and takes its full size; a positive count starts at Source's current
  // position.
  if (Count == 0) {
    Source->SetPosition(0);
    Count = Source->Size();
  }
  char buffer[65536];
  int64_t left = Count;
  while (left > 0) {
    int64_t n = std::min<int64_t>(left, sizeof buffer);
    // Raises when Source runs out, with the earlier chunks already written to this stream.
    Source->ReadBuffer(buffer, n);
    WriteBuffer(buffer, n);
    left -= n;
  }
  return Count;
}

// Measures by seeking to the end and back, so a Seek override must not call this version or the
// two would recurse without end.
int64_t TStream::Size() {
  int64_t pos = Seek(0, soCurrent);
  int64_t size = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return size;
}

void TStream::SetSize(int64_t NewSize) {
  (void)NewSize;
}

int64_t TMemoryStream::Read(void* Buffer, int64_t Count) {
  return ReadFrom(data_, position_, Buffer, Count);
}
int64_t TMemoryStream::Write(const void* Buffer, int64_t Count) {
  return WriteTo(data_, position_, Buffer, Count);
}
int64_t TMemoryStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  return position_ = NewPosition(position_, Size(), Offset, Origin);
}
void TMemoryStream::SetSize(int64_t NewSize) {
  data_.resize(static_cast<size_t>(std::max<int64_t>(0, NewSize)));
  position_ = std::min(position_, Size());
}
void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}
void TMemoryStream::LoadFromStream(TStream* Stream) {
  Stream->SetPosition(0);
  int64_t size = Stream->Size();
  data_.resize(static_cast<size_t>(size));
  Stream->ReadBuffer(data_.data(), size);
  position_ = 0;
}
void TMemoryStream::SaveToStream(TStream* Stream) const {
  // Saves the whole content whatever position_ is, starting at the target's current position.
  Stream->WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
}
void TMemoryStream::LoadFromFile(const std::string& FileName) {
  data_ = ReadFileBytes(FileName);
  position_ = 0;
}
void TMemoryStream::SaveToFile(const std::string& FileName) const {
  WriteFileBytes(FileName, data_.data(), data_.size());
}

TFileStream::TFileStream(const std::string& FileName, uint16_t Mode) : fileName_(FileName) {
  std::string native = ToNativePath(FileName);
  if (Mode == fmCreate) {
    file_ = std::fopen(native.c_str(), "w+b");
    if (!file_) {
      throw EFCreateError("cannot create the file \"" + FileName + "\": " + std::strerror(errno));
    }
    return;
  }
  const char* mode = (Mode & 3) == fmOpenRead ? "rb" : "r+b";
  file_ = std::fopen(native.c_str(), mode);
  if (!file_) throw EFOpenError("cannot open the file \"" + FileName + "\": " + std::strerror(errno));
}

TFileStream::~TFileStream() {
  if (file_) std::fclose(file_);
}

int64_t TFileStream::Read(void* Buffer, int64_t Count) {
  if (Count <= 0) return 0;
  return static_cast<int64_t>(std::fread(Buffer, 1, static_cast<size_t>(Count), file_));
}

int64_t TFileStream::Write(const void* Buffer, int64_t Count) {
  if (Count <= 0) return 0;
  return static_cast<int64_t>(std::fwrite(Buffer, 1, static_cast<size_t>(Count), file_));
}

int64_t TFileStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
  if (fseeko(file_, static_cast<off_t>(Offset), whence) != 0) return -1;
  return static_cast<int64_t>(ftello(file_));
}

void TFileStream::SetSize(int64_t NewSize) {
  std::fflush(file_);
  if (ftruncate(fileno(file_), static_cast<off_t>(NewSize)) != 0) {
    throw EWriteError("cannot change the size of the file \"" + fileName_ + "\": " + std::strerror(errno));
  }
  if (Position() > NewSize) Seek(NewSize, soBeginning);
}

int64_t TStringStream::Read(void* Buffer, int64_t Count) {
  return ReadFrom(data_, position_, Buffer, Count);
}
int64_t TStringStream::Write(const void* Buffer, int64_t Count) {
  return WriteTo(data_, position_, Buffer, Count);
}
int64_t TStringStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  // Uses data_.size() because the inherited Size() is itself made of Seek calls.
  return position_ = NewPosition(position_, static_cast<int64_t>(data_.size()), Offset, Origin);
}
void TStringStream::SetSize(int64_t NewSize) {
  data_.resize(static_cast<size_t>(std::max<int64_t>(0, NewSize)));
  position_ = std::min<int64_t>(position_, static_cast<int64_t>(data_.size()));
}

}  // namespace velmora
