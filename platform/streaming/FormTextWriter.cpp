// Writes a form data tree as text in the canonical layout. Reading the text
// back gives the same tree (lines aside).
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/streaming/FormError.h"
#include "platform/streaming/FormTree.h"

namespace velmora {

namespace {

constexpr size_t kStringChunk = 64;     // bytes of a string piece before a '+' break
constexpr size_t kBinaryRowBytes = 32;  // 64 hex digits a row

// Bytes from 0x80 up count as plain, so UTF-8 text goes out unescaped; control codes and 127
// become #nn.
bool IsPlain(unsigned char c) {
  return c >= ' ' && c != 127;
}

class TTextWriter {
 public:
  String Run(const TFormObject& root) {
    WriteObject(root, 0);
    // The buffer is moved out, so a writer serves one Run; WriteFormText makes a fresh one for
    // each call.
    return std::move(FOut);
  }

 private:
  void Indent(int level) { FOut.append(size_t(level) * 2, ' '); }

  void WriteObject(const TFormObject& obj, int level) {
    Indent(level);
    FOut += obj.Kind == TFormObjectKind::Object      ? "object "
            : obj.Kind == TFormObjectKind::Inherited ? "inherited "
                                                     : "inline ";
    if (!obj.Name.empty()) FOut += obj.Name + ": ";
    FOut += obj.ClassName + "\n";
    for (const TFormProperty& p : obj.Properties) WriteProperty(p, level + 1);
    for (const TFormObject& child : obj.Children) WriteObject(child, level + 1);
    Indent(level);
    FOut += "end\n";
  }

  void WriteProperty(const TFormProperty& p, int level) {
    // FProperty grows with the nesting and is put back on the way out, so an error can name the
    // full path: Font in the second item of Columns is reported as Columns[1].Font.
    String saved = FProperty;
    FProperty = FProperty.empty() ? p.Name : FProperty + "." + p.Name;
    Indent(level);
    FOut += p.Name + " = ";
    WriteValue(p.Value, level);
    FOut += '\n';
    FProperty = saved;
  }

  void WriteValue(const TFormValue& v, int level) {
    switch (v.Kind) {
      case TFormValueKind::Integer:
        return WriteInt(v);
      case TFormValueKind::Float:
        return WriteFloat(v.Float);
      case TFormValueKind::String:
        return WriteString(v.Text, level);
      case TFormValueKind::Ident:
        FOut += v.Text;
        return;
      case TFormValueKind::Set:
        return WriteSet(v);
      case TFormValueKind::List:
        return WriteList(v, level);
      case TFormValueKind::Collection:
        return WriteCollection(v, level);
      case TFormValueKind::Binary:
        return WriteBinary(v.Bytes, level);
    }
  }

  void WriteInt(const TFormValue& v) {
    char buf[24];
    // Hex output is padded to eight digits: 255 becomes $000000FF. A negative value goes out in
    // decimal even when Hex is set.
    if (v.Hex && v.Int >= 0)
      std::snprintf(buf, sizeof buf, "$%08llX", static_cast<unsigned long long>(v.Int));
    else
      std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v.Int));
    FOut += buf;
  }

  void WriteFloat(double f) {
    // to_chars would turn an infinity or a NaN into a word such as inf, which is not a number in
    // the text.
    if (!std::isfinite(f)) RaiseFormWriteError(FProperty, "a floating-point value must be finite");
    char buf[40];
    // Without a precision, to_chars gives the shortest digits that parse back to the same double,
    // whatever the locale. 2.0 comes out as 2 and gets its ".0" below; 1e+30 already has an e.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    String s(buf, end);
    // A float must read back as a float, never as an integer.
    if (s.find_first_of(".e") == String::npos) s += ".0";
    FOut += s;
  }

  void WriteString(const String& text, int level) {
    if (text.size() <= kStringChunk) {
      FOut += QuoteFormString(text);
      return;
    }
    size_t pos = 0;
    while (pos < text.size()) {
      // Pieces are measured in raw bytes, before quoting: 150 ASCII bytes give pieces of 64, 64
      // and 22. If a two-byte character starts at offset 63, end moves back from 64 to 63 and the
      // character opens the next piece.
      size_t end = std::min(text.size(), pos + kStringChunk);
      // Never cut a UTF-8 sequence: back up over continuation bytes.
      while (end < text.size() && end > pos + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
      if (pos > 0) {
        FOut += " +\n";
        Indent(level + 1);
      }
      FOut += QuoteFormString(std::string_view(text).substr(pos, end - pos));
      // The pos + 1 bound above leaves at least one byte in each piece, so pos advances even
      // through a long run of stray continuation bytes.
      pos = end;
    }
  }

  void WriteSet(const TFormValue& v) {
    FOut += '[';
    for (size_t i = 0; i < v.Names.size(); ++i) {
      if (i) FOut += ", ";
      FOut += v.Names[i];
    }
    FOut += ']';
  }

  void WriteList(const TFormValue& v, int level) {
    FOut += '(';
    for (const TFormValue& e : v.Values) {
      // The break comes before an element, not after it, so an empty list stays "()" and the
      // closing bracket follows the last element directly.
      FOut += '\n';
      Indent(level + 1);
      WriteValue(e, level + 1);
    }
    FOut += ')';
  }

  void WriteCollection(const TFormValue& v, int level) {
    FOut += '<';
    String saved = FProperty;
    for (size_t i = 0; i < v.Items.size(); ++i) {
      FProperty = saved + "[" + std::to_string(i) + "]";
      FOut += '\n';
      Indent(level + 1);
      FOut += "item\n";
      for (const TFormProperty& p : v.Items[i].Properties) WriteProperty(p, level + 2);
      Indent(level + 1);
      FOut += "end";
    }
    FProperty = saved;
    FOut += '>';
  }

  void WriteBinary(const std::vector<uint8_t>& bytes, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    FOut += '{';
    for (size_t i = 0; i < bytes.size(); ++i) {
      // A new row starts before bytes 0, 32, 64 and so on; an empty block is just "{}".
      if (i % kBinaryRowBytes == 0) {
        FOut += '\n';
        Indent(level + 1);
      }
      FOut += kHex[bytes[i] >> 4];
      FOut += kHex[bytes[i] & 15];
    }
    FOut += '}';
  }

  String FOut;
  String FProperty;  // the dotted name of the property being written, for errors
};

}  // namespace

String QuoteFormString(std::string_view text) {
  // The loop below would add nothing for an empty text, and the value would vanish from the line.
  if (text.empty()) return "''";
  String out;
  // True while a quoted run is open. Plain bytes share one run and a control code closes it: a,
  // line feed, b becomes 'a'#10'b'. A digit after a code opens a new quote, so it cannot merge
  // with the number.
  bool open = false;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (IsPlain(c)) {
      if (!open) out += '\'';
      open = true;
      out += ch;
      if (ch == '\'') out += '\'';
    } else {
      if (open) out += '\'';
      open = false;
      out += '#' + std::to_string(c);
    }
  }
  if (open) out += '\'';
  return out;
}

String WriteFormText(const TFormObject& root) {
  return TTextWriter().Run(root);
}

}  // namespace velmora
