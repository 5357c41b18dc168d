#pragma once
// The tokens of text form data. Internal to the streaming layer.
#include <string_view>

#include "platform/streaming/FormTree.h"

namespace velmora::formtext {

enum class TToken {
  End,      // end of the text
  Ident,    // letters, digits, '_' (no dots: the parser joins dotted names)
  Integer,  // decimal or $hex, with an optional leading '-'
  Float,    // digits with a fraction and/or an exponent
  String,   // quoted pieces and #nn codes run together, already decoded
  Binary,   // {hex}, already decoded
  Symbol,   // one of = : . , + [ ] ( ) < >
};

struct TTokenValue {
  TToken Kind = TToken::End;
  int Line = 1;
  char Symbol = 0;
  int64_t Int = 0;
  bool Hex = false;
  double Float = 0;
  String Text;  // Ident name or decoded String
  std::vector<uint8_t> Bytes;
};

// Splits the text into tokens on demand. The property name in errors is set
// by the parser while it reads a value, so lexical errors can name it.
class TFormLexer {
 public:
  explicit TFormLexer(std::string_view text) : FText(text) {}

  // Reads the next token into Current().
  void Next();
  const TTokenValue& Current() const { return FTok; }
  TTokenValue& Current() { return FTok; }

  void SetProperty(std::string_view name) { FProperty = name; }
  const String& Property() const { return FProperty; }
  [[noreturn]] void Fail(int line, std::string_view reason) const;

 private:
  void SkipBlanks();
  void ReadIdent();
  void ReadNumber();
  void ReadString();
  void ReadBinary();
  void ReadQuoted(String& out);
  void ReadCharCode(String& out);
  char Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
  bool AtEnd() const { return FPos >= FText.size(); }

  std::string_view FText;
  size_t FPos = 0;
  int FLine = 1;
  TTokenValue FTok;
  String FProperty;
};

bool IsIdentStart(char c);
bool IsIdentChar(char c);
void AppendUtf8(String& out, uint32_t code);

}  // namespace velmora::formtext
