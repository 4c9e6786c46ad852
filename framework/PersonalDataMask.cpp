/*
 * Masks personal data in free text in two passes: first the values that follow a telling key, then
 * whatever looks personal by its own shape. The key pass rewrites the text while scanning it. In
 * the value pass each finder adds spans to one shared list, which is then sorted and merged into
 * the output. The second pass reads what the first has written, so its spans refer to that text
 * and not to the caller's. Apart from constant tables, nothing is kept between calls.
 */
#include "framework/PersonalDataMask.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Vorn {

namespace {

using Span = std::pair<size_t, size_t>;  // [begin, end) of text to mask

// The cast is needed because the ctype functions are undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsKeyChar(char c) { return IsAlnum(c) || c == '_' || c == '-'; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Lower case without '_' and '-' and without the member prefix "m"/"m_" ("mOpenId" -> "openid").
std::string NormalKey(std::string_view key) {
  // The prefix goes only before '_' or a capital, so words such as "mobile" and "mac" keep their
  // first letter.
  if (key.size() > 2 && key[0] == 'm' && key[1] == '_')
    key.remove_prefix(2);
  else if (key.size() > 1 && key[0] == 'm' && std::isupper(static_cast<unsigned char>(key[1])))
    key.remove_prefix(1);
  std::string out;
  out.reserve(key.size());
  for (char c : key)
    if (c != '_' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Expects a key that went through NormalKey: the tables hold lower case without separators, so a
// raw "userId" would not match "userid".
bool IsPersonalNormalKey(const std::string& k) {
  static const std::unordered_set<std::string> exact = {"uid",
                                                        "sid",
                                                        "ip",
                                                        "mac",
                                                        "imei",
                                                        "imsi",
                                                        "meid",
                                                        "idfa",
                                                        "idfv",
                                                        "gaid",
                                                        "oaid",
                                                        "aaid",
                                                        "adid",
                                                        "account",
                                                        "address",
                                                        "birthday",
                                                        "ssn",
                                                        "serial",
                                                        "cvv",
                                                        "cvc",
                                                        "iban",
                                                        "pan",
                                                        "receipt",
                                                        "signature",
                                                        "purchasedata",
                                                        "purchase",
                                                        "purchaserecord",
                                                        "purchasehistory",
                                                        "originaljson",
                                                        "openiduniqueidentifier",
                                                        "deviceuniqueidentifier",
                                                        "msisdn",
                                                        "location",
                                                        "latitude",
                                                        "longitude",
                                                        "getid",     // the reward service's user id
                                                        "getname"};  // and display name
  // Any name ending so: "userName", "gameUserId", "sessionToken", "x-auth-token", "clientIp"...
  static const std::string_view tails[] = {
      "username",      "nickname",      "displayname",  "playername",     "realname",     "fullname",
      "userid",        "openid",        "unionid",      "accountid",      "playerid",     "deviceid",
      "advertisingid", "androidid",     "hardwareid",   "installid",      "serialnumber", "macaddress",
      "ipaddress",     "clientip",      "remoteip",     "email",          "emailaddress", "phone",
      "phonenumber",   "mobile",        "password",     "passwd",         "secret",       "token",
      "logincode",     "authcode",      "sessionid",    "sessionkey",     "cardnumber",   "cardno",
      "orderid",       "transactionid", "uid",          "cardid",         "payeeaccount", "payeename",
      "msgrcode",      "inviterid",     "apprenticeid", "invitationcode", "userinfo"};
  // Words that mean a secret or a person's identity wherever they stand in the name: "apiKey",
  // "X-Api-Key", "privateKey", "clientSecret", "pwd", "refreshToken", "authorization", "firstName",
  // "dateOfBirth", "streetLine1", "passportNo". Short words that would hit within ordinary ones
  // ("ping", "ZipLength") count only as the whole name, its end, or a longer form ("pincode").
  static const std::string_view within[] = {
      "key",        "secret",     "password", "passwd",     "pwd",      "credential", "auth",      "refresh",
      "passport",   "birth",      "street",   "firstname",  "lastname", "surname",    "givenname", "familyname",
      "middlename", "maidenname", "postcode", "postalcode", "zipcode",  "address",    "pincode",   "pinnumber"};
  static const std::string_view endings[] = {"pin", "zip", "dob", "city"};
  if (exact.count(k) != 0) return true;
  for (std::string_view t : tails)
    if (EndsWith(k, t)) return true;
  // "city" counts only as the whole name, since "capacity" ends in it too; the other three also
  // count as an ending.
  for (std::string_view t : endings)
    if (EndsWith(k, t) && (k.size() == t.size() || t != "city")) return true;
  for (std::string_view w : within)
    if (k.find(w) != std::string::npos) return true;
  return false;
}

// ---- by key --------------------------------------------------------------------------------

// End of a quoted value that opened with `level` back-slashes before its quote `q`: the first
// quote preceded by as many back-slashes (an even number at level 0). Unterminated: the end.
size_t QuotedEnd(std::string_view s, size_t from, size_t level, char q, size_t& closeStart) {
  size_t run = 0;  // back-slashes just before the current character
  for (size_t i = from; i < s.size(); ++i) {
    char c = s[i];
    // At level 0 an odd run means the quote is escaped: after one back-slash it is skipped, after
    // two it closes the value. At a deeper level a quote with more than `level` back-slashes
    // belongs to a string nested further in and is passed over.
    if (c == q && (level == 0 ? run % 2 == 0 : run <= level)) {
      // Steps back over the closing quote's own back-slashes, so the caller copies them with the
      // quote. At level 0 nothing is stepped over and any back-slashes stay part of the value.
      closeStart = i - std::min(run, level);
      return i + 1;
    }
    run = c == '\\' ? run + 1 : 0;
  }
  // With no closing quote the value runs to the end of the text, and the caller has no closing
  // part to copy.
  closeStart = s.size();
  return s.size();
}

// End of the array or object opening at `from`, brackets inside strings ignored.
size_t BracketEnd(std::string_view s, size_t from) {
  int depth = 0;
  bool inString = false;
  size_t run = 0;
  for (size_t i = from; i < s.size(); ++i) {
    char c = s[i];
    // An even run of back-slashes before the quote means it is not escaped, so it opens or closes
    // a string.
    if (c == '"' && run % 2 == 0) inString = !inString;
    if (!inString) {
      if (c == '[' || c == '{') ++depth;
      // Only the depth counts; '[' and '{' are not matched by kind. The text at `from` must open a
      // bracket, so the depth is at least 1 before the first closing one.
      if ((c == ']' || c == '}') && --depth == 0) return i + 1;
    }
    run = c == '\\' ? run + 1 : 0;
  }
  return s.size();
}

// The back-slash is in the list so that an unquoted value within escaped JSON stops before the
// next escaped quote.
bool EndsUnquoted(char c) {
  return IsSpace(c) || c == '\n' || c == '\r' || c == '&' || c == ',' || c == ';' || c == '"' || c == '\'' ||
         c == '}' || c == ']' || c == ')' || c == '\\';
}

// Copies the text to `out` and replaces only the values of personal keys. Keys, separators and the
// quotes or brackets round a value are kept, so the outline of JSON or a query string survives.
std::string MaskByKey(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (!IsKeyChar(s[i]) || (i > 0 && IsKeyChar(s[i - 1]))) {
      out += s[i++];
      continue;
    }
    size_t k = i;
    while (k < s.size() && IsKeyChar(s[k])) ++k;
    out.append(s.substr(i, k - i));
    const bool personal = PersonalDataMask::IsPersonalKey(s.substr(i, k - i));
    i = k;
    // Only the key has been consumed, so the value of an ordinary key is scanned in its turn: in
    // {"data":{"uid":1}} the inner uid is still found.
    if (!personal) continue;
    // The key's closing quote (at any quoting level), then ':' or '='.
    size_t j = k;
    while (j < s.size() && s[j] == '\\') ++j;
    // Without a quote, j returns to k, so back-slashes that do not belong to a key's closing quote
    // are not taken as part of it.
    if (j < s.size() && (s[j] == '"' || s[j] == '\''))
      ++j;
    else
      j = k;
    while (j < s.size() && IsSpace(s[j])) ++j;
    // A personal word with no ':' or '=' behind it is ordinary prose. Scanning goes on from k,
    // where i already stands.
    if (j >= s.size() || (s[j] != ':' && s[j] != '=')) continue;
    ++j;
    while (j < s.size() && IsSpace(s[j])) ++j;
    out.append(s.substr(k, j - k));
    i = j;
    // The number of back-slashes before the opening quote tells how deeply the JSON is nested in
    // strings: 0 for a plain value, 1 within a string, 3 one string deeper.
    size_t level = 0;
    while (j + level < s.size() && s[j + level] == '\\') ++level;
    char open = j + level < s.size() ? s[j + level] : '\0';
    if (open == '"' || (open == '\'' && level == 0)) {
      size_t closeStart = 0;
      size_t end = QuotedEnd(s, j + level + 1, level, open, closeStart);
      // Opening quote, mask and closing quote are written with their back-slashes: \"uid\":\"42\"
      // keeps every \" and loses only the 42. An empty quoted value gets a mask too.
      out.append(s.substr(j, level + 1));
      out += PersonalDataMask::kMask;
      out.append(s.substr(closeStart, end - closeStart));
      i = end;
    } else if (level == 0 && (open == '[' || open == '{')) {
      size_t end = BracketEnd(s, j);
      out += open;
      out += PersonalDataMask::kMask;
      // The closing bracket is written only when the span ends with one; text cut off earlier gets
      // none added.
      if (end > j + 1 && (s[end - 1] == ']' || s[end - 1] == '}')) out += s[end - 1];
      i = end;
    } else if (level == 0) {
      size_t end = j;
      while (end < s.size() && !EndsUnquoted(s[end])) ++end;
      // An empty value gets no mask, so "uid=&x=1" stays as it is.
      if (end > j) out += PersonalDataMask::kMask;
      i = end;
    }
  }
  return out;
}

// ---- by value ------------------------------------------------------------------------------

bool IsLocalChar(char c) { return IsAlnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-'; }
bool IsDomainChar(char c) { return IsAlnum(c) || c == '.' || c == '-'; }

void FindEmails(std::string_view s, std::vector<Span>& spans) {
  // Each '@' is a centre from which the local part grows to the left and the domain to the right.
  // Trailing dots and dashes are then given back, so a full stop after the address stays in the
  // text.
  for (size_t at = s.find('@'); at != std::string_view::npos; at = s.find('@', at + 1)) {
    size_t l = at;
    while (l > 0 && IsLocalChar(s[l - 1])) --l;
    size_t r = at + 1;
    while (r < s.size() && IsDomainChar(s[r])) ++r;
    while (r > at + 1 && (s[r - 1] == '.' || s[r - 1] == '-')) --r;
    if (l == at || r == at + 1) continue;
    std::string_view domain = s.substr(at + 1, r - at - 1);
    size_t dot = domain.rfind('.');
    // The last label needs at least two characters: "a.io" has 4 - 1 - 1 = 2 and passes, "a.b" has
    // 1 and does not.
    if (dot == std::string_view::npos || domain.size() - dot - 1 < 2) continue;
    bool alphaTld = std::all_of(domain.begin() + dot + 1, domain.end(),
                                [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    if (alphaTld) spans.emplace_back(l, r);
  }
}

// Checksum used by card and IMEI numbers: from the right, every second digit is doubled, less 9
// when that exceeds 9. "18" gives 8 + 2 = 10, a multiple of 10, and passes. The text must hold
// digits only.
bool Luhn(const std::string& digits) {
  int sum = 0;
  bool twice = false;
  for (size_t i = digits.size(); i-- > 0;) {
    int d = digits[i] - '0';
    if (twice && (d *= 2) > 9) d -= 9;
    sum += d;
    twice = !twice;
  }
  return sum % 10 == 0;
}

// A digit that begins a number of its own (not inside a word or after a decimal point).
bool StartsNumber(std::string_view s, size_t i) {
  return IsDigit(s[i]) && !(i > 0 && (IsAlnum(s[i - 1]) || s[i - 1] == '.'));
}

// The check character of an 18-character resident identity number from its first 17 digits
// (ISO 7064 MOD 11-2): '0'-'9' or 'X'.
// Zero when the birth date at digits 7-14 (YYYYMMDD, 1900-2099) is not a date.
char IdentityCheck(std::string_view first17) {
  // Reads n digits from a zero-based position, so the date that starts at digit 7 is read from 6.
  auto number = [&](size_t at, size_t n) {
    int v = 0;
    for (size_t k = at; k < at + n; ++k) v = v * 10 + (first17[k] - '0');
    return v;
  };
  const int year = number(6, 4), month = number(10, 2), day = number(12, 2);
  // This is the null character, not '0', so it equals neither a digit nor 'X' in the callers'
  // comparisons.
  if (year < 1900 || year > 2099 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  for (size_t k = 0; k < 17; ++k) sum += (first17[k] - '0') * weights[k];
  // The remainder indexes the string: 0 gives '1', 2 gives 'X' and 10 gives '2'.
  return "10X98765432"[sum % 11];
}

// A number that is a phone, card, IMEI or resident identity number.
bool IsPersonalNumber(const std::string& digits, bool plus, bool grouped) {
  const size_t n = digits.size();
  // After a '+' the length alone decides, with no checksum.
  if (plus) return n >= 8 && n <= 15;
  // `grouped` means blanks or dashes were dropped between the digits. The 18- and 11-digit rules
  // then do not apply, since unrelated neighbours joined together can reach those lengths too.
  // Testing n first also keeps the indexing within the text.
  if (!grouped && n == 18 && IdentityCheck(digits) == digits[17]) return true;        // identity number
  if (!grouped && n == 11 && digits[0] == '1' && digits[1] >= '3') return true;       // mobile number
  if (n == 15 && Luhn(digits)) return true;                                           // IMEI
  return n >= 13 && n <= 19 && digits[0] >= '2' && digits[0] <= '6' && Luhn(digits);  // card
}

// Runs of digits, optionally "+"-led and grouped by single blanks or dashes ("4111 1111 ...").
void FindNumbers(std::string_view s, std::vector<Span>& spans) {
  size_t i = 0;
  while (i < s.size()) {
    if (!StartsNumber(s, i)) {
      ++i;
      continue;
    }
    // The '+' lies before the first digit, so the span has to begin one character earlier to mask
    // it as well.
    const bool plus = i > 0 && s[i - 1] == '+';
    const size_t begin = plus ? i - 1 : i;
    std::string digits;
    std::vector<Span> groups;
    size_t j = i;
    while (true) {
      size_t g = j;
      while (j < s.size() && IsDigit(s[j])) digits += s[j++];
      groups.emplace_back(g, j);
      // A separator joins two groups only when a digit follows directly. Two blanks end the run,
      // and a trailing blank or dash stays outside the span.
      if (j + 1 < s.size() && (s[j] == ' ' || s[j] == '-') && IsDigit(s[j + 1])) {
        ++j;
        continue;
      }
      break;
    }
    // An identity number whose check character is 'X'.
    if (!plus && groups.size() == 1 && digits.size() == 17 && j < s.size() && (s[j] == 'X' || s[j] == 'x') &&
        (j + 1 >= s.size() || !IsAlnum(s[j + 1])) && IdentityCheck(digits) == 'X') {
      // The 'X' is not part of the digit run, hence j + 1.
      spans.emplace_back(begin, j + 1);
      i = j + 1;
      continue;
    }
    // A run that goes on with a letter or with '.' and a digit, as in "12.5", is part of a word or
    // decimal and is passed over. A full stop at the end of a sentence still bounds it.
    const bool bounded = j >= s.size() || !(IsAlnum(s[j]) || (s[j] == '.' && j + 1 < s.size() && IsDigit(s[j + 1])));
    if (bounded) {
      if (IsPersonalNumber(digits, plus, groups.size() > 1)) {
        spans.emplace_back(begin, j);
      } else if (groups.size() > 1) {
        // The joined digits fit no rule, so each group is tried alone. A count "7" before an
        // 11-digit mobile number joins to 12 digits, which matches nothing without a '+', yet the
        // second group matches by itself.
        for (const Span& g : groups) {
          std::string one(s.substr(g.first, g.second - g.first));
          if (IsPersonalNumber(one, false, false)) spans.push_back(g);
        }
      }
    }
    i = j;
  }
}

// Loopback, the all-zero address and a host directly after "://" stay readable.
bool IsExemptIpv4(std::string_view s, size_t begin, int first) {
  if (first == 127 || s.substr(begin, 7) == "0.0.0.0") return true;
  return begin >= 3 && s.substr(begin - 3, 3) == "://";  // a server's address in a URL
}

void FindIpv4(std::string_view s, std::vector<Span>& spans) {
  size_t i = 0;
  while (i < s.size()) {
    if (!StartsNumber(s, i)) {
      ++i;
      continue;
    }
    size_t j = i;
    int parts = 0, first = -1;
    bool ok = true;
    while (true) {
      size_t p = j;
      int value = 0;
      while (j < s.size() && IsDigit(s[j]) && j - p < 4) value = value * 10 + (s[j++] - '0');
      // Up to four digits are read so that an overlong part shows: "1234" has length 4 and fails.
      // The cap also keeps `value` at 9999 or less, so it cannot overflow.
      if (j == p || j - p > 3 || value > 255) ok = false;
      if (first < 0) first = value;
      ++parts;
      if (parts < 4 && j + 1 < s.size() && s[j] == '.' && IsDigit(s[j + 1])) {
        ++j;
        continue;
      }
      break;
    }
    // A fifth part, seen here as '.' and a digit after the fourth, makes this a longer dotted
    // number and not an address.
    bool bounded = j >= s.size() || !(IsAlnum(s[j]) || (s[j] == '.' && j + 1 < s.size() && IsDigit(s[j + 1])));
    if (ok && parts == 4 && bounded && !IsExemptIpv4(s, i, first)) spans.emplace_back(i, j);
    i = std::max(j, i + 1);
  }
}

// Tokens of hex digits and ':' (IPv6 and MAC addresses) or of hex digits and '-' (UUIDs, MACs).
void FindHexTokens(std::string_view s, std::vector<Span>& spans) {
  size_t i = 0;
  while (i < s.size()) {
    // A leading ':' is allowed for short IPv6 forms that begin with "::". The look-back prevents a
    // start in the middle of a word or token.
    bool start = (IsHex(s[i]) || s[i] == ':') && (i == 0 || !(IsAlnum(s[i - 1]) || s[i - 1] == ':' || s[i - 1] == '-'));
    if (!start) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < s.size() && (IsHex(s[j]) || s[j] == ':' || s[j] == '-')) ++j;
    // A letter beyond 'f' shows that this was the start of an ordinary word: "beginning" reads
    // "be", meets 'g' and is dropped.
    if (j < s.size() && IsAlnum(s[j])) {
      i = j;
      continue;
    }
    std::string_view t = s.substr(i, j - i);
    while (!t.empty() && t.back() == '-') t.remove_suffix(1);
    std::vector<std::string_view> groups;
    char sep = 0;
    bool mixed = false;
    size_t g = 0;
    // k runs one past the end so that the last group is closed by the same code. Two separators in
    // a row give an empty group: "a::1" becomes "a", "" and "1".
    for (size_t k = 0; k <= t.size(); ++k) {
      if (k == t.size() || t[k] == ':' || t[k] == '-') {
        if (k < t.size()) {
          if (sep != 0 && sep != t[k]) mixed = true;
          sep = t[k];
        }
        groups.push_back(t.substr(g, k - g));
        g = k + 1;
      }
    }
    // True when the groups have exactly these lengths in this order.
    auto sizes = [&](std::initializer_list<size_t> want) {
      if (groups.size() != want.size()) return false;
      size_t k = 0;
      for (size_t w : want)
        if (groups[k++].size() != w) return false;
      return true;
    };
    bool hit = false;
    if (!mixed && sep == '-' && sizes({8, 4, 4, 4, 12})) hit = true;                    // UUID
    if (!mixed && (sep == ':' || sep == '-') && sizes({2, 2, 2, 2, 2, 2})) hit = true;  // MAC
    if (!mixed && sep == ':' && groups.size() >= 3 && groups.size() <= 8) {             // IPv6
      bool shortGroups = std::all_of(groups.begin(), groups.end(), [](std::string_view x) { return x.size() <= 4; });
      // Without "::" all eight groups are required, so a time such as 12:30:45, with three short
      // groups, is not taken for an address.
      bool gap = t.find("::") != std::string_view::npos;
      // At least one digit is required, which leaves scope names such as "a::b" alone.
      bool digit = std::any_of(t.begin(), t.end(), IsDigit);
      bool loopback = t == "::1";
      if (shortGroups && digit && !loopback && (gap || groups.size() == 8) && !(i >= 3 && s.substr(i - 3, 3) == "://"))
        hit = true;
    }
    // Uses the length of t, not j, so dashes cut from the end stay in the text.
    if (hit) spans.emplace_back(i, i + t.size());
    i = j;
  }
}

bool IsBase64Url(char c) { return IsAlnum(c) || c == '-' || c == '_'; }

void FindTokens(std::string_view s, std::vector<Span>& spans) {
  // JSON web tokens: "eyJ" + base64url, '.', base64url, '.', base64url.
  for (size_t at = s.find("eyJ"); at != std::string_view::npos; at = s.find("eyJ", at + 1)) {
    // In the middle of a longer run these three letters do not begin a token.
    if (at > 0 && IsBase64Url(s[at - 1])) continue;
    size_t j = at;
    // At most two dots are taken in, so a full stop after the token stays outside.
    int dots = 0;
    while (j < s.size() && (IsBase64Url(s[j]) || (s[j] == '.' && dots < 2))) dots += s[j++] == '.';
    if (dots == 2) spans.emplace_back(at, j);
  }
  // "Bearer <token>" (as in an Authorization header).
  for (size_t at = s.find("Bearer "); at != std::string_view::npos; at = s.find("Bearer ", at + 1)) {
    // Seven characters are skipped so that the word "Bearer" stays and only what follows is
    // masked.
    size_t j = at + 7, b = j;
    while (j < s.size() && (IsBase64Url(s[j]) || s[j] == '.' || s[j] == '+' || s[j] == '/' || s[j] == '=')) ++j;
    if (j > b) spans.emplace_back(b, j);
  }
}

std::string MaskByValue(const std::string& s) {
  std::vector<Span> spans;
  FindEmails(s, spans);
  FindTokens(s, spans);
  FindHexTokens(s, spans);
  FindIpv4(s, spans);
  FindNumbers(s, spans);
  if (spans.empty()) return s;
  // Ordered by begin, then end, so one forward pass can merge spans that different finders
  // reported for the same text.
  std::sort(spans.begin(), spans.end());
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  // pos is the end of the text handled so far. Spans [0,10), [4,8) and [8,14) give one mask: the
  // second ends before 10 and is dropped, the third starts inside the first and only moves pos to
  // 14.
  for (const Span& sp : spans) {
    if (sp.second <= pos) continue;  // inside a span already masked
    if (sp.first >= pos) {
      out.append(s, pos, sp.first - pos);
      out += PersonalDataMask::kMask;
    }
    pos = sp.second;  // an overlapping span widens the one masked before it
  }
  // The rest after the last span.
  out.append(s, pos, std::string::npos);
  return out;
}

}  // namespace

bool PersonalDataMask::IsPersonalKey(std::string_view key) {
  std::string k = NormalKey(key);
  // A key made only of '-' and '_' is empty after normalising.
  if (k.empty()) return false;
  // The name is tried as it stands before an 's' is cut off, so "address" matches with its last
  // letter in place.
  if (IsPersonalNormalKey(k)) return true;
  // Plurals: "tokens", "deviceIds", "purchases".
  return k.size() > 3 && k.back() == 's' && IsPersonalNormalKey(k.substr(0, k.size() - 1));
}

// The key pass runs first, so values with a telling key are already replaced when the search by
// shape looks for those that stand without one.
std::string PersonalDataMask::Apply(std::string_view text) { return MaskByValue(MaskByKey(text)); }

}  // namespace Vorn
