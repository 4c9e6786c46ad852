#pragma once
// Masks a person's data in log text, replacing it with "***":
// - by key: the value after a key that names personal data (user names and ids, account, device,
//   advertising and hardware ids, e-mail, phone, IP address, tokens, session and login codes,
//   passwords, purchase records and card numbers, and the reward service's payee, messenger-code,
//   invitation and user-id keys; plurals too), or that holds a word meaning a secret or identity
//   anywhere in it, in any case (key, secret, password, pwd, credential, auth, refresh, passport,
//   name parts, birth date, address parts; pin and zip at its end), in JSON members ("key":"value"),
//   form and query fields (key=value) and "key: value" text, at any depth of quoting, so members
//   of a JSON text held inside a JSON string are found too; a value that is an array or object is
//   masked whole;
// - by value: e-mail addresses, phone numbers (international "+..." and 11-digit mobile numbers),
//   card and IMEI numbers (digit runs passing the Luhn check), resident identity numbers (18
//   characters with their MOD 11-2 check), IPv4 and IPv6 addresses (not the
//   host of a URL, not loopback), MAC addresses, UUIDs (advertising ids), JSON web tokens and
//   "Bearer" tokens, wherever they stand.
// Time and space are linear in the text.
#include <string>
#include <string_view>

namespace Vorn {

class PersonalDataMask {
 public:
  static constexpr const char* kMask = "***";

  static std::string Apply(std::string_view text);
  // Whether a member or field name names personal data ("mOpenId", "user_id", "deviceIds", ...).
  static bool IsPersonalKey(std::string_view key);
};

}  // namespace Vorn
