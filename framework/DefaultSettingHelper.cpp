/*
 * Keeps all settings as text in one map and moves the whole map to and from a single binary file.
 * Setters go through Put, which clears saved_ only when a value really changes; Save does nothing
 * while saved_ is set, and otherwise serialises the map and swaps the new file in by rename. Load
 * fills the map and decides whether the file on disk may be replaced: keepFile_ blocks every Save
 * until a later Load clears it. Typed getters parse the text on each call and return the default
 * when it does not parse.
 */
#include "framework/DefaultSettingHelper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "engine/platform/FileReader.h"
#include "framework/VornApplication.h"
#include "framework/VornDebug.h"
#include "framework/VornString.h"

namespace Vorn {

namespace {

const uint8_t kHeader[3] = {0x47, 0x46, 0x53};  // "GFS"
const uint8_t kVersion = 0;

// Seven bits go into each byte, lowest first, and a set high bit means more follow: 300 is written
// as 0xAC 0x02.
void Write7Bit(std::vector<uint8_t>& out, uint32_t value) {
  while (value >= 0x80) {
    out.push_back(uint8_t(value | 0x80));
    value >>= 7;
  }
  out.push_back(uint8_t(value));
}

void WriteString(std::vector<uint8_t>& out, const std::string& s) {
  Write7Bit(out, uint32_t(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

struct Reader {
  const uint8_t* p;
  size_t size;
  size_t pos = 0;
  // Advances pos even when it fails, so a Reader is of no further use after a false result.
  bool Read7Bit(uint32_t& value) {
    value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      if (pos >= size) return false;
      uint8_t b = p[pos++];
      // The fifth byte can supply only bits 28 to 31, so its upper half, continuation bit
      // included, must be zero.
      if (shift == 28 && (b & 0xF0) != 0) return false;  // more than 32 bits
      value |= uint32_t(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  bool ReadString(std::string& s) {
    uint32_t len = 0;
    // pos never exceeds size, so the subtraction cannot wrap; testing pos + len instead could
    // overflow where size_t is 32 bits.
    if (!Read7Bit(len) || len > 0x7FFFFFFFu || len > size - pos) return false;
    s.assign(reinterpret_cast<const char*>(p + pos), len);
    pos += len;
    return true;
  }
};

// Next UTF-16 code unit of a UTF-8 text; `pending` holds the low surrogate of a pair.
uint32_t NextUnit(const std::string& s, size_t& i, uint32_t& pending) {
  // The second half of a pair is handed out without moving i, so callers must treat the text as
  // unfinished while pending is nonzero.
  if (pending != 0) {
    uint32_t u = pending;
    pending = 0;
    return u;
  }
  // Past the end this yields 0, which is no continuation byte, so a sequence cut short becomes
  // 0xFFFD and i stops exactly at the end.
  auto byte = [&](size_t k) { return k < s.size() ? uint8_t(s[k]) : uint8_t(0); };
  uint8_t b = byte(i);
  uint32_t cp;
  int len;
  if (b < 0x80)
    cp = b, len = 1;
  else if ((b & 0xE0) == 0xC0)
    cp = b & 0x1F, len = 2;
  else if ((b & 0xF0) == 0xE0)
    cp = b & 0x0F, len = 3;
  else if ((b & 0xF8) == 0xF0)
    cp = b & 0x07, len = 4;
  else
    cp = 0xFFFD, len = 1;
  for (int k = 1; k < len; ++k) {
    uint8_t c = byte(i + size_t(k));
    // Only the bytes before the offending one are consumed, so that one is decoded afresh: 0xC3
    // 0x41 gives 0xFFFD and then 'A'.
    if ((c & 0xC0) != 0x80) {
      cp = 0xFFFD;
      len = k;
      break;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += size_t(len);
  // Code points beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600 after the
  // subtraction, returned as 0xD83D now and 0xDE00 on the next call.
  if (cp >= 0x10000 && cp <= 0x10FFFF) {
    cp -= 0x10000;
    pending = 0xDC00 + (cp & 0x3FF);
    return 0xD800 + (cp >> 10);
  }
  return cp;
}

}  // namespace

bool DefaultSettingHelper::WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                               std::string& error) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // The result in ec is not examined, because a folder that could not be made lets the open below
  // fail, and that error is reported.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string tmp = path + ".tmp";
  // Made afresh, never through a link: what is in the way (a file left by a crash, a link, an empty
  // folder) is removed once; a folder with something in it is named in the error.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(tmp.c_str(), kFlags, 0644);
  if (fd < 0 && (errno == EEXIST || errno == ELOOP)) {
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      if (::rmdir(tmp.c_str()) != 0) {
        error = "'" + tmp + "' is a folder in the way of the settings file (" + std::strerror(errno) + ")";
        return false;
      }
    } else if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
      error = "'" + tmp + "' is in the way and cannot be removed (" + std::strerror(errno) + ")";
      return false;
    }
    // Tried again just once; if something has taken the name in the meantime, the check below
    // reports it.
    fd = ::open(tmp.c_str(), kFlags, 0644);
  }
  if (fd < 0) {
    error = "'" + tmp + "': " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // An interrupted call wrote nothing, so it is simply repeated.
      if (errno == EINTR) continue;
      error = "'" + tmp + "': " + std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    // write may accept fewer bytes than asked, so the loop goes on from the first byte not yet
    // taken.
    done += size_t(n);
  }
  // The contents must reach storage before the rename, or a power loss could leave the final name
  // on an incomplete file.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = "'" + tmp + "': " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  // Both names lie in the same folder, so the rename replaces the old file in one step and a
  // reader finds either the old contents or the new, never a mixture.
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "'" + path + "': " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

DefaultSettingHelper::DefaultSettingHelper() : DefaultSettingHelper(VornApplication::GetPersistentDataPath()) {}

DefaultSettingHelper::DefaultSettingHelper(std::string folder) : folder_(std::move(folder)) {}

std::string DefaultSettingHelper::FilePath() const {
  // An empty folder gives the bare file name, which is then relative to the working directory.
  std::string path = folder_.empty() ? std::string(SettingFileName) : folder_ + "/" + SettingFileName;
  std::replace(path.begin(), path.end(), '\\', '/');
  // One slash where the folder already ended with one.
  for (size_t i = path.find("//"); i != std::string::npos && i + 1 < path.size(); i = path.find("//", i))
    path.erase(i, 1);
  return path;
}

// Byte order would not do, because UTF-8 and UTF-16 disagree above U+FFFF: U+FF5E sorts before
// U+1F600 by bytes, but after it here, since the latter begins with unit 0xD83D.
bool DefaultSettingHelper::OrdinalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  uint32_t pa = 0, pb = 0;
  while ((i < a.size() || pa != 0) && (j < b.size() || pb != 0)) {
    uint32_t ua = NextUnit(a, i, pa), ub = NextUnit(b, j, pb);
    if (ua != ub) return ua < ub;
  }
  // Reached when one text is a prefix of the other: the shorter one is less, and equal texts give
  // false, as a sort requires.
  return (i >= a.size() && pa == 0) && (j < b.size() || pb != 0);
}

std::vector<uint8_t> DefaultSettingHelper::Serialize(const std::map<std::string, std::string>& settings) {
  std::vector<std::string> names;
  names.reserve(settings.size());
  for (const auto& kv : settings) names.push_back(kv.first);
  // The map iterates in byte order, so the names are sorted again for the file. Stability keeps
  // map order for malformed names that decode to the same units.
  std::stable_sort(names.begin(), names.end(), OrdinalLess);
  std::vector<uint8_t> out(std::begin(kHeader), std::end(kHeader));
  out.push_back(kVersion);
  Write7Bit(out, uint32_t(names.size()));
  for (const auto& name : names) {
    WriteString(out, name);
    WriteString(out, settings.at(name));
  }
  return out;
}

bool DefaultSettingHelper::Deserialize(const uint8_t* data, size_t size, std::map<std::string, std::string>& out,
                                       std::string& error) {
  out.clear();
  // Four bytes cover the header and the version, so data[3] below can be read.
  if (size < 4 || std::memcmp(data, kHeader, 3) != 0) {
    error = "Header is invalid.";
    return false;
  }
  if (data[3] != kVersion) {
    error = "Serializer version '" + std::to_string(data[3]) + "' has no reader.";
    return false;
  }
  Reader r{data, size, 4};
  uint32_t count = 0;
  // The count is only a loop bound and reserves no memory, so an exaggerated one just ends at the
  // first pair that is missing.
  if (!r.Read7Bit(count) || count > 0x7FFFFFFFu) {
    error = "Setting count is invalid.";
    return false;
  }
  for (uint32_t i = 0; i < count; ++i) {
    std::string name, value;
    if (!r.ReadString(name) || !r.ReadString(value)) {
      error = "Setting " + std::to_string(i) + " of " + std::to_string(count) + " is truncated.";
      return false;
    }
    // A name that occurs twice keeps its last value.
    out[std::move(name)] = std::move(value);
  }
  return true;
}

bool DefaultSettingHelper::SetAside(const std::string& path, std::string& keptAs) {
  // "<file>.bad", then "<file>.bad.1", ".bad.2", ...: a copy set aside earlier is never replaced.
  for (int n = 0; n < kMaxBadCopies; ++n) {
    std::string candidate = path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
    struct stat st {};
    // lstat does not follow links, so even a dangling link counts as taken; a name that cannot be
    // examined is skipped as well.
    if (::lstat(candidate.c_str(), &st) == 0 || errno != ENOENT) continue;
    if (std::rename(path.c_str(), candidate.c_str()) != 0) return false;
    keptAs = candidate;
    return true;
  }
  return false;
}

bool DefaultSettingHelper::Load() {
  std::lock_guard<std::mutex> guard(lock_);
  const std::string path = FilePath();
  std::vector<uint8_t> bytes;
  engine::FileReader::Result read = engine::FileReader::ReadBytes(path, bytes, kMaxFileBytes);
  // No file yet is a success. The settings in memory stay, and saved_ is cleared so that the next
  // Save creates the file even if there are none.
  if (read.status == engine::FileReader::Status::Missing) {
    keepFile_ = false;
    saved_ = false;
    return true;
  }
  std::map<std::string, std::string> pairs;
  std::string error = read.error;
  // After a failed read nothing is parsed and pairs stays empty, so the settings in memory are
  // replaced by an empty set below.
  if (read && Deserialize(bytes.data(), bytes.size(), pairs, error)) {
    m_Settings = std::move(pairs);
    keepFile_ = false;
    saved_ = true;
    return true;
  }
  // Go on with every setting read before the damage. A damaged file is set aside for inspection;
  // what is no file at all (a directory, a device), cannot be read, or cannot be moved is left
  // exactly as it is and never saved over.
  m_Settings = std::move(pairs);
  saved_ = false;
  std::string keptAs;
  // Damaged means the bytes were read but did not parse, or the file exceeds the limit; other read
  // failures never lead to a move.
  const bool damaged = read || read.status == engine::FileReader::Status::TooLarge;
  // SetAside runs only for a damaged file. Once it has moved the file, saves are allowed again and
  // the next one writes the surviving settings to a new file.
  keepFile_ = !(damaged && SetAside(path, keptAs));
  std::string what = VornString::Format("Load settings failure with exception '{0}'.", error);
  if (!keepFile_) {
    what += " The file was kept as '" + keptAs + "'";
  } else {
    what += " The file is left as it is and will not be saved over";
  }
  what += "; " + std::to_string(m_Settings.size()) + " settings read before the damage are kept.";
  VornDebug::Error(what);
  return false;
}

bool DefaultSettingHelper::Save() {
  // A failure is logged once, and again only after a save has succeeded in between: saves come
  // with every grant, and a full disk would otherwise repeat the same line at each.
  auto fail = [this](const std::string& why) {
    if (!failureLogged_) VornDebug::Error(VornString::Format("Save settings failure with exception '{0}'.", why));
    failureLogged_ = true;
    return false;
  };
  if (keepFile_) return fail("the unreadable file '" + FilePath() + "' is kept as it is");
  if (saved_) return true;  // the file already holds every value
  std::vector<uint8_t> bytes = Serialize(m_Settings);
  std::string error;
  if (!WriteFileAtomically(FilePath(), bytes, error)) return fail(error);
  // Set only after the rename has succeeded, so a failed save is attempted again by the next call.
  saved_ = true;
  failureLogged_ = false;
  return true;
}

void DefaultSettingHelper::Put(const std::string& name, std::string value) {
  auto it = m_Settings.find(name);
  // Storing the same value again leaves saved_ alone, which spares a file write.
  if (it != m_Settings.end() && it->second == value) return;
  m_Settings[name] = std::move(value);
  saved_ = false;
}

bool DefaultSettingHelper::HasSetting(const std::string& name) const { return m_Settings.count(name) > 0; }

bool DefaultSettingHelper::RemoveSetting(const std::string& name) {
  if (m_Settings.erase(name) == 0) return false;
  saved_ = false;
  return true;
}

void DefaultSettingHelper::RemoveAllSettings() {
  // Must come before the clear, since afterwards the map is empty in either case and the removal
  // would go unsaved.
  if (!m_Settings.empty()) saved_ = false;
  m_Settings.clear();
}

int DefaultSettingHelper::Count() const { return static_cast<int>(m_Settings.size()); }

std::vector<std::string> DefaultSettingHelper::GetAllSettingNames() const {
  std::vector<std::string> names;
  // These come in the map's byte order, which can differ from the order in the file.
  for (const auto& kv : m_Settings) names.push_back(kv.first);
  return names;
}

bool DefaultSettingHelper::GetBool(const std::string& name, bool defaultValue) const {
  auto it = m_Settings.find(name);
  if (it == m_Settings.end()) return defaultValue;
  long long v = 0;
  const std::string& s = it->second;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number: "12x", "true" and an empty text give the default, while "2"
  // and "-1" count as true.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return defaultValue;
  return v != 0;
}

void DefaultSettingHelper::SetBool(const std::string& name, bool value) { Put(name, value ? "1" : "0"); }

int DefaultSettingHelper::GetInt(const std::string& name, int defaultValue) const {
  auto it = m_Settings.find(name);
  if (it == m_Settings.end()) return defaultValue;
  int v = 0;
  const std::string& s = it->second;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Also covers numbers beyond the range of int: "3000000000" gives the default, not a wrapped
  // value.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return defaultValue;
  return v;
}

void DefaultSettingHelper::SetInt(const std::string& name, int value) { Put(name, std::to_string(value)); }

std::string DefaultSettingHelper::FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[48];
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale: 0.1f becomes "0.1".
  auto r = std::to_chars(buf, buf + sizeof(buf), value);
  return std::string(buf, r.ptr);
}

float DefaultSettingHelper::GetFloat(const std::string& name, float defaultValue) const {
  auto it = m_Settings.find(name);
  if (it == m_Settings.end()) return defaultValue;
  const std::string& s = it->second;
  // These words must match the ones FloatText writes.
  if (s == "NaN") return std::nanf("");
  if (s == "Infinity") return INFINITY;
  if (s == "-Infinity") return -INFINITY;
  float v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return defaultValue;
  return v;
}

void DefaultSettingHelper::SetFloat(const std::string& name, float value) { Put(name, FloatText(value)); }

std::string DefaultSettingHelper::GetString(const std::string& name, const std::string& defaultValue) const {
  auto it = m_Settings.find(name);
  // Returns the stored text whatever setter wrote it, so a setting made by SetBool reads as "1" or
  // "0".
  return it == m_Settings.end() ? defaultValue : it->second;
}

void DefaultSettingHelper::SetString(const std::string& name, const std::string& value) { Put(name, value); }

}  // namespace Vorn
