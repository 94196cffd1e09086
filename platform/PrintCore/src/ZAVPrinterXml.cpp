/*
 * Turns a printer into a small XML text and back, one child element of the root per field. Reading
 * goes from a size-checked file to a text, a parsed tree and a field map, which
 * ZAVPrinterFromFields makes into a printer; writing goes the other way from ZAVPrinterToFields.
 * Both directions take the field names from ZAVPrinterFieldNames. The caller's printer is assigned
 * only once a reading has succeeded.
 */
#include "ZAVPrinterXml.h"
#include "ZAVCheckFailure.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintersStore.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kRoot = "ZAVPrinter";
constexpr const char* kVersion = "1";
}  // namespace

HRESULT ZAVReadPrinterXml(std::string_view text, ZAVPrinter& printer, std::string& error) {
  error.clear();
  if (text.size() > ZAVPrinterXmlMaxBytes) {
    error = "the file is larger than " + std::to_string(ZAVPrinterXmlMaxBytes) + " bytes";
    return E_FAIL;
  }
  if (text.find('\0') != std::string_view::npos) {
    error = "the file holds a NUL byte";
    return E_FAIL;
  }
  // parse_ws_pcdata_single keeps blank text that is its element's only child; by default pugixml
  // drops it, and a field of blanks would come back empty.
  pugi::xml_document doc;
  // The declaration is parsed so that it can be refused; pugixml expands only the
  // predefined and numeric references, never entities of a document's own.
  pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single,
                      pugi::encoding_utf8);
  if (!parsed) {
    // The user looks for the fault by line, as an editor shows the file.
    const size_t at = std::min(static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0)), text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n');
    error = "the file is not well-formed XML at line " + std::to_string(line) + " (" + parsed.description() + ")";
    return E_FAIL;
  }
  for (pugi::xml_node node : doc.children())
    if (node.type() == pugi::node_doctype) {
      error = "a document type declaration (DOCTYPE), and with it any entity, is not allowed";
      return E_FAIL;
    }
  pugi::xml_node root = doc.document_element();
  // pugixml returns "" for a missing element or attribute, so strcmp gets no null pointer and a
  // root without a version is refused here too.
  if (std::strcmp(root.name(), kRoot) != 0 || std::strcmp(root.attribute("version").value(), kVersion) != 0) {
    error = std::string("the root element is not <") + kRoot + " version=\"" + kVersion + "\">";
    return E_FAIL;
  }
  const std::vector<std::string>& known = ZAVPrinterFieldNames();
  ZAVPrinterFields fields;
  for (pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string name = child.name();
    // Unknown elements are skipped, even repeated ones, so a file with additional elements still
    // reads.
    if (std::find(known.begin(), known.end(), name) == known.end()) continue;
    if (fields.count(name)) {
      error = "the field " + name + " is repeated";
      return E_FAIL;
    }
    // An empty element gives "", which is a field present but empty, not an absent one: an empty
    // Forms sets an empty list.
    fields[name] = child.text().get();
  }
  // The copy brings along the device name, which ZAVPrinterFromFields keeps when it starts the
  // printer over.
  ZAVPrinter read(printer);
  std::vector<std::string> refused;
  if (!ZAVPrinterFromFields(fields, read, refused)) {
    error = "the printer has no description";
    return E_FAIL;
  }
  // A refused field is no failure: with Language and Forms refused, error reads "refused, defaults
  // used: Language Forms" and the result is still S_OK.
  for (const std::string& field : refused) error += (error.empty() ? "refused, defaults used:" : "") + (" " + field);
  printer = read;
  return S_OK;
}

HRESULT ZAVReadPrinterXmlFile(const std::string& path, ZAVPrinter& printer, std::string& error) {
  if (path.empty() || path.find('\0') != std::string::npos) {
    error = "the path is not valid";
    return E_FAIL;
  }
  // Only a regular file named by its whole path, of a size a description can have:
  // never a device, a pipe or a file of the process table (which say they are
  // empty and may block or never end), nor a name that depends on the current folder.
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file is accepted.
  if (path[0] != '/' || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "the path does not name a regular file by its whole path";
    return E_FAIL;
  }
  // The sign is tested before the cast, which would turn a negative size into a huge one; the cap
  // holds before any memory is taken.
  if (info.st_size <= 0 || static_cast<unsigned long long>(info.st_size) > ZAVPrinterXmlMaxBytes) {
    error = "the file is empty or larger than " + std::to_string(ZAVPrinterXmlMaxBytes) + " bytes";
    return E_FAIL;
  }
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "the file cannot be read";
    return E_FAIL;
  }
  std::string text(static_cast<size_t>(info.st_size), '\0');
  size_t got = 0;
  // read may deliver less than asked, so it is repeated from where it stopped.
  while (got < text.size()) {
    ssize_t n = read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  // If the file has shrunk since stat, the unread rest of the buffer is still zeros, which
  // ZAVReadPrinterXml would refuse as NUL.
  text.resize(got);
  return ZAVReadPrinterXml(text, printer, error);
}

std::string ZAVWritePrinterXml(const ZAVPrinter& printer) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child(kRoot);
  root.append_attribute("version") = kVersion;
  const ZAVPrinterFields fields = ZAVPrinterToFields(printer);
  // Walking the name list, not the map, gives the elements the order of that list.
  for (const std::string& name : ZAVPrinterFieldNames()) {
    auto it = fields.find(name);
    if (it != fields.end()) root.append_child(name.c_str()).text().set(it->second.c_str());
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

// The text goes to a temporary file that then replaces the target by rename, so a failed write
// leaves the old description whole.
HRESULT ZAVWritePrinterXmlFile(const ZAVPrinter& printer, const std::string& path) {
  auto fail = [&](int err) {
    ZAVReportCheckFailure("ZAVPrinter", "the description file " + path + " cannot be written: " + std::strerror(err));
    return E_FAIL;
  };
  if (path.empty() || path.find('\0') != std::string::npos) return fail(EINVAL);
  if (int err = ZAVCheckFileAccessHook(path, 2)) return fail(err);
  const std::string text = ZAVWritePrinterXml(printer);
  // It lies in the target's folder because rename cannot cross file systems; for p.xml and process
  // 412 it is p.xml.tmp412.
  const std::string temporary = path + ".tmp" + std::to_string(getpid());
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail(errno);
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The error is copied before close and unlink can change errno; EIO stands in when write
      // gave none.
      int err = errno ? errno : EIO;
      close(fd);
      unlink(temporary.c_str());
      return fail(err);
    }
    written += static_cast<size_t>(n);
  }
  // close can report a late write error, so it comes before the rename.
  if (close(fd) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
    int err = errno;
    unlink(temporary.c_str());
    return fail(err);
  }
  return S_OK;
}
