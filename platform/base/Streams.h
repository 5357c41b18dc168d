/*
 * Gives byte storage in memory, in a string or in a file one interface of reading, writing and
 * seeking. Callers holding a TStream can use it without knowing the storage, and CopyFrom joins
 * any two of them. Position and SetPosition are plain Seek calls, so each stream keeps a single
 * position for both directions.
 */
#pragma once
// Streams: TStream (abstract, 64-bit positions), TMemoryStream, TFileStream,
// TStringStream. ReadBuffer and WriteBuffer raise EReadError "Stream read
// error" / EWriteError "Stream write error" when the count is not met.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/TObject.h"

namespace velmora {

enum TSeekOrigin : int { soBeginning, soCurrent, soEnd };

// TFileStream modes.
constexpr uint16_t fmCreate = 0xFF00;  // create or truncate, read and write
// The three open modes differ in the low two bits, which the TFileStream constructor masks out.
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;

class TStream : public TObject {
  VELMORA_CLASS(TStream, TObject)
 public:
  virtual int64_t Read(void* Buffer, int64_t Count) = 0;
  virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
  virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;

  void ReadBuffer(void* Buffer, int64_t Count);
  void WriteBuffer(const void* Buffer, int64_t Count);
  // Copies Count bytes (0: everything from the start of Source).
  int64_t CopyFrom(TStream* Source, int64_t Count);

  // A zero offset from the current place moves nothing, so Seek's result is the position.
  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t Pos) { Seek(Pos, soBeginning); }
  virtual int64_t Size();
  virtual void SetSize(int64_t NewSize);
};

class TMemoryStream : public TStream {
  VELMORA_CLASS(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  // Seek calls Size(), so this override is needed: the base version would call Seek again.
  int64_t Size() override { return static_cast<int64_t>(data_.size()); }
  void SetSize(int64_t NewSize) override;

  void Clear();
  // The pointer is valid until the vector reallocates, which Write, SetSize or a load may cause.
  uint8_t* Memory() { return data_.data(); }
  const uint8_t* Memory() const { return data_.data(); }
  const std::vector<uint8_t>& Bytes() const { return data_; }
  void LoadFromStream(TStream* Stream);
  void SaveToStream(TStream* Stream) const;
  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName) const;

 private:
  std::vector<uint8_t> data_;
  // May lie past the end of data_ after a Seek; the next write then fills the gap with zeros.
  int64_t position_ = 0;
};

class TFileStream : public TStream {
  VELMORA_CLASS(TFileStream, TStream)
 public:
  // Raises EFOpenError / EFCreateError: Cannot open file "name". reason
  TFileStream(const std::string& FileName, uint16_t Mode);
  ~TFileStream() override;
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(int64_t NewSize) override;
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  // Owned: opened by the constructor, which throws if that fails, and closed by the destructor.
  std::FILE* file_ = nullptr;
};

class TStringStream : public TStream {
  VELMORA_CLASS(TStringStream, TStream)
 public:
  // The position starts at 0, so writing replaces the initial text: "J" written to "hello" gives
  // "Jello".
  explicit TStringStream(std::string AString = {}) : data_(std::move(AString)) {}
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(int64_t NewSize) override;
  const std::string& DataString() const { return data_; }

 private:
  std::string data_;
  int64_t position_ = 0;
};

}  // namespace velmora
