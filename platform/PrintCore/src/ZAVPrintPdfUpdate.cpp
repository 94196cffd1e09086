/*
 * Extends a finished PDF by text search rather than with a parser: ZAVPrintAppendPdfUpdate reads
 * the object count, the catalog's number and the cross-reference offset out of the last trailer,
 * and ObjectBody cuts out the catalog's dictionary. The work is done on a copy, where each added
 * object records the byte offset it starts at, and those offsets fill the new cross-reference
 * section. For PDF/A the info dictionary also passes through InfoText, XmpDate and Xmp, and
 * SrgbProfile supplies the colour profile. The caller's string is replaced only at the end, so an
 * early return leaves it as it was.
 */
#include "ZAVPrintPdfUpdate.h"

#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The number after `key` in the text from `from` on ("/Root 3 0 R" gives 3).
std::optional<long> NumberAfter(const std::string& text, const std::string& key, size_t from, size_t to) {
  const size_t at = text.find(key, from);
  // A key found at or past `to` counts as absent, so a match beyond the trailer is not taken for
  // one of its entries.
  if (at == std::string::npos || at >= to) return std::nullopt;
  size_t i = at + key.size();
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r')) ++i;
  long value = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true) {
    value = value * 10 + (text[i] - '0');
    // The cap is tested after each digit, so value never goes above 1000000009 and cannot overflow
    // even a 32-bit long.
    if (value > 100000000) return std::nullopt;
  }
  return digits ? std::optional<long>(value) : std::nullopt;
}

// An object's dictionary without its closing ">>" (the catalog's, the info's).
std::optional<std::string> ObjectBody(const std::string& pdf, long number) {
  const std::string head = std::to_string(number) + " 0 obj";
  // Zero means that no definition was found, as a match puts `at` past its header. The line-start
  // test below keeps "3 0 obj" from matching inside "13 0 obj".
  size_t at = 0;
  // The last definition of the object is the one in force.
  for (size_t found = pdf.find(head); found != std::string::npos; found = pdf.find(head, found + 1))
    if (found == 0 || pdf[found - 1] == '\n' || pdf[found - 1] == '\r') at = found + head.size();
  if (at == 0) return std::nullopt;
  const size_t open = pdf.find("<<", at), end = pdf.find("endobj", at);
  if (open == std::string::npos || end == std::string::npos || open > end) return std::nullopt;
  // Searching back from endobj finds the outermost ">>", so nested dictionaries stay whole. The
  // result keeps its opening "<<" and is left open for more keys.
  const size_t close = pdf.rfind(">>", end);
  if (close == std::string::npos || close <= open) return std::nullopt;
  return pdf.substr(open, close - open);
}

// lcms is called twice, first with a null buffer to learn the size, then to fill the string. A
// failure gives an empty string, on which the PDF/A update returns false.
std::string SrgbProfile() {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  if (!profile) return {};
  cmsSetProfileVersion(profile, 2.1);  // PDF/A-1 takes profiles of version 2
  cmsUInt32Number size = 0;
  std::string bytes;
  if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
    bytes.resize(size);
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) bytes.clear();
  }
  cmsCloseProfile(profile);
  return bytes;
}

// A literal string of the info dictionary: "/Producer (cairo 1.16.0 (...))" gives
// its text (balanced parentheses, cairo's own strings need no escapes beyond them).
std::string InfoText(const std::string& info, const std::string& key) {
  const size_t at = info.find(key + " (");
  if (at == std::string::npos) return {};
  std::string text;
  int depth = 0;
  for (size_t i = at + key.size() + 1; i < info.size(); ++i) {
    const char c = info[i];
    if (c == '\\' || c == '<' || c == '>' || c == '&') return {};  // not a plain text: left out
    // Only the outermost parentheses are dropped: for "(a (b))" the depth goes 1, 2, 1, 0 and the
    // text is "a (b)".
    if (c == '(' && depth++ == 0) continue;
    if (c == ')' && --depth == 0) return text;
    text += c;
  }
  return {};
}

// "D:20261228032004Z" as XMP writes dates: "2026-12-28T03:20:04Z".
std::string XmpDate(const std::string& pdfDate) {
  // Sixteen characters are "D:" and the fourteen digits from year to second, so the substr calls
  // below stay in range.
  if (pdfDate.size() < 16 || pdfDate.rfind("D:", 0) != 0) return {};
  const std::string d = pdfDate.substr(2, 14);
  if (d.find_first_not_of("0123456789") != std::string::npos) return {};
  return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + "T" + d.substr(8, 2) + ":" + d.substr(10, 2) +
         ":" + d.substr(12, 2) + "Z";
}

// The PDF/A identification, with what the info dictionary says repeated, as PDF/A
// asks the two to agree.
std::string Xmp(const std::string& producer, const std::string& created) {
  std::string xmp =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
      "   <pdfaid:part>1</pdfaid:part>\n"
      "   <pdfaid:conformance>B</pdfaid:conformance>\n"
      "  </rdf:Description>\n"
      "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
      "   <dc:format>application/pdf</dc:format>\n"
      "  </rdf:Description>\n";
  // The text goes into the XML unescaped: InfoText has already turned a string with markup
  // characters into an empty one, and an empty one leaves the element out.
  if (!producer.empty())
    xmp += "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
           "   <pdf:Producer>" + producer + "</pdf:Producer>\n"
           "  </rdf:Description>\n";
  if (!created.empty())
    xmp += "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
           "   <xmp:CreateDate>" + created + "</xmp:CreateDate>\n"
           "  </rdf:Description>\n";
  return xmp + " </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

// Two different hashes of the file: the document's identifier, which PDF/A asks for.
std::string FileId(const std::string& pdf) {
  std::string id;
  for (uint64_t seed : {14695981039346656037ull, 1099511628211ull * 31}) {
    uint64_t h = seed;
    // Each byte is xored in and the product taken modulo 2^64. The two seeds give 16 hex digits
    // each, so the identifier has 32 digits, or 16 bytes.
    for (unsigned char c : pdf) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    id += hex;
  }
  return "<" + id + ">";
}

}  // namespace

bool ZAVPrintAppendPdfUpdate(std::string& pdf, const ZAVPrintPdfUpdate& update) {
  const size_t trailer = pdf.rfind("trailer");
  const size_t startxref = pdf.rfind("startxref");
  if (trailer == std::string::npos || startxref == std::string::npos || startxref < trailer) return false;
  const std::optional<long> size = NumberAfter(pdf, "/Size", trailer, startxref);
  const std::optional<long> root = NumberAfter(pdf, "/Root", trailer, startxref);
  // The info dictionary is optional: without it the XMP has no producer or date and the new
  // trailer no /Info.
  const std::optional<long> info = NumberAfter(pdf, "/Info", trailer, startxref);
  const std::optional<long> previous = NumberAfter(pdf, "startxref", startxref, pdf.size());
  if (!size || !root || !previous) return false;
  std::optional<std::string> catalog = ObjectBody(pdf, *root);
  if (!catalog) return false;

  std::string out = pdf;
  if (out.back() != '\n') out += '\n';
  struct Entry {
    long number;
    size_t offset;
  };
  std::vector<Entry> entries;
  // Object numbers run from 0 to /Size - 1, so the old /Size is the first free one. With /Size 12
  // the metadata, profile and intent become 12, 13 and 14, and the new /Size is 15.
  long next = *size;
  auto object = [&](long number, const std::string& body) {
    // The offset is taken before the header is appended, because the cross-reference entry has to
    // point at that header.
    entries.push_back({number, out.size()});
    out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  auto stream = [](const std::string& dict, const std::string& data) {
    return "<< " + dict + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
  };

  if (update.pdfa1b) {
    const std::string profile = SrgbProfile();
    if (profile.empty()) return false;
    const long metadata = next++, icc = next++, intent = next++;
    const std::string infoDict = info ? ObjectBody(pdf, *info).value_or("") : "";
    object(metadata, stream("/Type /Metadata /Subtype /XML",
                            Xmp(InfoText(infoDict, "/Producer"), XmpDate(InfoText(infoDict, "/CreationDate")))));
    object(icc, stream("/N 3", profile));
    object(intent, "<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB IEC61966-2.1)"
                   " /RegistryName (http://www.color.org) /Info (sRGB IEC61966-2.1) /DestOutputProfile " +
                       std::to_string(icc) + " 0 R >>");
    *catalog += " /Metadata " + std::to_string(metadata) + " 0 R /OutputIntents [" + std::to_string(intent) + " 0 R]";
  }
  if (!update.version.empty()) *catalog += " /Version /" + update.version;
  // The catalog keeps its old number, so a reader that starts from the new section finds this
  // definition before the old one. The closing ">>" is the one ObjectBody left off.
  object(*root, *catalog + " >>");

  // The catalog is appended last although its number is lower than those of the new objects, so
  // the entries need sorting.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
  const size_t xref = out.size();
  out += "xref\n";
  for (const Entry& entry : entries) {
    char line[32];
    // Each object gets a subsection of its own, as the numbers need not be consecutive. An entry
    // must be exactly 20 bytes long, hence the space before the newline.
    std::snprintf(line, sizeof line, "%ld 1\n%010zu 00000 n \n", entry.number, entry.offset);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(next) + " /Root " + std::to_string(*root) + " 0 R";
  if (info) out += " /Info " + std::to_string(*info) + " 0 R";
  const std::string id = FileId(pdf);
  out += " /Prev " + std::to_string(*previous) + " /ID [" + id + " " + id + "] >>\n";
  out += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
  pdf = std::move(out);
  return true;
}
