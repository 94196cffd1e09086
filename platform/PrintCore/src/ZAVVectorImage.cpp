/*
 * Recognises vector graphics files by their first bytes and holds, for one such file, its page
 * size with a scale and a rotation. IsValidVectorFileEx reads the head of the file and
 * GetVectorFileType tests it for each format in turn. The resulting type picks the interpreter
 * that CreateFromFileEx asks for the page size. The image keeps the file name and that size but
 * not the interpreter, and works out its current width and height on each call.
 */
#include "ZAVVectorImage.h"
#include "ZAVFileServices.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintInterpreter.h"
#include "ZAVPrintCoreTestControl.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>

ZAV_IMPLEMENT_CLASS(ZAVVectorImage, ZAVBaseUnknown, "PrintCore")

namespace {

// Raised in the constructor and lowered in the destructor; atomic, so images made and released on
// different threads are still counted correctly.
std::atomic<int> s_alive{0};

// The interpreter that reads each kind, in type order from 1.
struct Reading {
  const char* streamKind;
  const char* className;
  const char* library;
};
// Indexed by type - 1 in CreateFromFileEx, so the rows must stay in the order of the type values.
// Both HPGL types use the same interpreter, hence the repeated row.
constexpr Reading kReadings[] = {
    {"CGM", "ZAVPrintCGMInterpreter", "ZAVPrtInterpreterCGM"},
    {"HPGL2", "ZAVPrintHPGL2Interpreter", "ZAVPrtInterpreterHPGL2"},
    {"HPGL2", "ZAVPrintHPGL2Interpreter", "ZAVPrtInterpreterHPGL2"},
    {"PS", "ZAVPrintEPSInterpreter", "ZAVPrtInterpreterPostscript"},
    {"SVG", "ZAVPrintSVGInterpreter", "ZAVPrtInterpreterSVG"},
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// substr stops at the end of the text, so a text shorter than the start simply compares unequal.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

// The first element of an XML document is "svg".
bool IsSvg(std::string_view s) {
  // A UTF-8 byte order mark may precede the markup.
  if (StartsWith(s, "\xEF\xBB\xBF")) s.remove_prefix(3);
  for (;;) {
    s = SkipBlanks(s);
    // "<!--" has to be tested before "<!": a comment such as "<!-- a > b -->" would otherwise end
    // at its inner ">".
    const char* close = StartsWith(s, "<?") ? "?>" : StartsWith(s, "<!--") ? "-->" : StartsWith(s, "<!") ? ">" : nullptr;
    if (!close) break;
    const size_t end = s.find(close);
    // The construct does not end within the bytes at hand, so the first element cannot be seen.
    if (end == std::string_view::npos) return false;
    s.remove_prefix(end + std::strlen(close));
  }
  // The character after the name is needed to tell "<svg>" from a longer name such as "<svgx>". A
  // head that ends right after "<svg" is therefore refused.
  if (!StartsWith(s, "<svg") || s.size() < 5) return false;
  const char after = s[4];
  return IsBlank(after) || after == '>' || after == '/';
}

bool IsCgm(std::string_view s) {
  if (s.size() >= 2) {
    // The binary form starts with a big-endian command word: four bits of class, seven of element,
    // five of length. For bytes 00 21 the word is 0x0021; shifted by 12 it gives class 0, shifted
    // by 5 element 1, and the length bits are ignored.
    const unsigned word = (static_cast<unsigned char>(s[0]) << 8) | static_cast<unsigned char>(s[1]);
    if ((word >> 12) == 0 && ((word >> 5) & 0x7f) == 1) return true;  // class 0, element 1
  }
  s = SkipBlanks(s);
  if (s.size() < 5) return false;
  // The clear text form starts with this word, in upper or lower case.
  for (size_t i = 0; i < 5; ++i)
    if (Upper(s[i]) != "BEGMF"[i]) return false;
  return true;
}

// 0, ZAVVectorFileHPGL or ZAVVectorFileHPGL2.
int HpglType(std::string_view s) {
  bool gl2 = false;
  // A printer-language prefix: escape sequences and job lines up to "ESC % n B".
  while (!s.empty() && s.front() == 0x1b) {
    // A sequence ends at its first character from '@' to 'Z'. In "ESC % 1 B" the scan passes '%'
    // and '1' and stops at 'B' with end = 3, which marks HP-GL/2, and four characters are dropped.
    size_t end = 1;
    while (end < s.size() && !(s[end] >= '@' && s[end] <= 'Z')) ++end;
    if (end >= s.size()) return 0;
    if (s[end] == 'B' && end > 1 && s[1] == '%') gl2 = true;
    const bool jobLanguage = s[end] == 'X';  // "ESC % -12345 X": job lines follow
    s.remove_prefix(end + 1);
    if (jobLanguage) {
      // Job lines are plain text and would be mistaken for the first instruction, so everything up
      // to the next escape is skipped.
      const size_t next = s.find('\x1b');
      if (next == std::string_view::npos) return 0;
      s.remove_prefix(next);
    }
  }
  s = SkipBlanks(s);
  if (s.size() < 2 || !IsLetter(s[0]) || !IsLetter(s[1])) return 0;
  // The text must open with a known instruction: "IN;" passes, while "INTRO" fails on its third
  // letter. "BPIN" passes through the exception for BP.
  const std::string first{Upper(s[0]), Upper(s[1])};
  static constexpr std::string_view kFirst[] = {"IN", "DF", "PU", "PD", "PA", "PR", "SP", "IP", "SC", "BP"};
  if (std::find(std::begin(kFirst), std::end(kFirst), first) == std::end(kFirst)) return 0;
  // A word is no instruction: only BP is followed by the next one at once.
  if (s.size() > 2 && IsLetter(s[2]) && first != "BP") return 0;
  if (first == "BP") gl2 = true;
  // Instructions only HP-GL/2 has, each at the start of an instruction.
  for (size_t i = 0; !gl2 && i + 1 < s.size(); ++i) {
    // In "IN;PW0.3;" the PW follows a semicolon and counts. In "IN;LBPS;" the letters PS follow a
    // B and are skipped, being part of a label.
    if (i > 0 && s[i - 1] != ';' && !IsBlank(s[i - 1])) continue;
    const std::string name{Upper(s[i]), Upper(s[i + 1])};
    gl2 = name == "PS" || name == "NP" || name == "PC" || name == "PW";
  }
  return gl2 ? ZAVVectorFileHPGL2 : ZAVVectorFileHPGL;
}

}  // namespace

int ZAVPrintCoreTestControl::GetVectorImageLiveCount() { return s_alive.load(); }

ZAVVectorImage::ZAVVectorImage(const ZAVUnicodeString& fileName, int type, float initialWidthMm, float initialHeightMm)
    : _fileName(fileName), _type(type), _initialWidth(initialWidthMm), _initialHeight(initialHeightMm) {
  ++s_alive;
}

ZAVVectorImage::~ZAVVectorImage() { --s_alive; }

int ZAVVectorImage::GetVectorFileType(const uint8_t* head, size_t size) {
  if (!head) return ZAVVectorFileNone;
  const std::string_view s(reinterpret_cast<const char*>(head), std::min(size, ZAVVectorSniffBytes));
  if (StartsWith(s, "%!PS") || StartsWith(s, "\xC5\xD0\xD3\xC6")) return ZAVVectorFilePS;
  if (IsSvg(s)) return ZAVVectorFileSVG;
  if (IsCgm(s)) return ZAVVectorFileCGM;
  return HpglType(s);
}

int ZAVVectorImage::IsValidVectorFileEx(const ZAVUnicodeString& fileName) {
  std::string head;
  if (ZAVReadFileHead(fileName, ZAVVectorSniffBytes, head) != 0) return ZAVVectorFileNone;
  return GetVectorFileType(reinterpret_cast<const uint8_t*>(head.data()), head.size());
}

// Returns null when the head matches no format or the interpreter cannot be made. The int argument
// is ignored.
ZAVVectorImage* ZAVVectorImage::CreateFromFileEx(const ZAVUnicodeString& fileName, int) {
  const int type = IsValidVectorFileEx(fileName);
  if (type < ZAVVectorFileCGM || type > ZAVVectorFileSVG) return nullptr;
  const Reading& reading = kReadings[type - 1];
  // Declared before the interpreter, so this reference to the stream is released after the
  // interpreter's.
  auto stream = ZAVSmartPtr<ZAVPrintInputFileStream>::Adopt(new ZAVPrintInputFileStream(fileName, reading.streamKind));
  auto interpreter =
      ZAVSmartPtr<ZAVPrintInterpreter>::Adopt(ZAVPrintInterpreter::Create(reading.className, reading.library, stream.get()));
  if (!interpreter) return nullptr;
  float width = 0, height = 0;
  interpreter->GetPageSize(width, height);
  return new ZAVVectorImage(fileName, type, width, height);
}

void ZAVVectorImage::GetInitialWidthAndHeight(float& widthMm, float& heightMm) const {
  widthMm = _initialWidth;
  heightMm = _initialHeight;
}

float ZAVVectorImage::GetCurrentWidth() const {
  const double a = _rotation * std::numbers::pi / 180.0;
  return static_cast<float>(_scale * (std::fabs(_initialWidth * std::cos(a)) + std::fabs(_initialHeight * std::sin(a))));
}

float ZAVVectorImage::GetCurrentHeight() const {
  const double a = _rotation * std::numbers::pi / 180.0;
  return static_cast<float>(_scale * (std::fabs(_initialWidth * std::sin(a)) + std::fabs(_initialHeight * std::cos(a))));
}

ZAVString ZAVVectorImage::GetInitialFormatName() const {
  const ZAVListValZAVPrintForm& forms = ZAVPrintForm::GetStandardForms();
  // Position 0 is taken as no similar standard form, and the name is then "USER".
  const int position = ZAVPrintForm::GetSimilarFormat(ZAVPrintForm("USER", _initialWidth, _initialHeight), forms);
  return position ? ZAVString(forms[position].GetUnicodeName()) : ZAVString("USER");
}

int ZAVVectorImage::SetScale(float scale) {
  // Zero, negative, infinite and NaN scales answer 0 and leave the previous scale in place.
  if (!std::isfinite(scale) || !(scale > 0)) return 0;
  _scale = scale;
  return 1;
}

int ZAVVectorImage::SetRotation(float degrees) {
  // Any finite angle is kept as given, negative or above 360 too, since the size formulas are
  // periodic.
  if (!std::isfinite(degrees)) return 0;
  _rotation = degrees;
  return 1;
}
