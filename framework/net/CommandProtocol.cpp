/*
 * Turns requests into wire bytes and wire bytes back into reply fields, holding no state between
 * calls. On the way out, the text from BuildEnvelope passes through gzip, Base64 and form encoding
 * in BuildBody. On the way in, DecodeReply undoes Base64 and gzip and checks the JSON, and
 * ParseReply then splits the text into command, timestamp, error and data. Command and timestamp
 * together name the request a reply answers. Replies made by the client have the same shape, so
 * ParseReply reads them too.
 */
#include "framework/net/CommandProtocol.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/core/JsonReader.h"
#include "framework/net/CommandCodec.h"

namespace Vorn {

namespace {

using ordered_json = nlohmann::ordered_json;

// Bytes that the form body sends as "%xx" besides controls and non-ASCII.
constexpr bool IsReserved(uint8_t b) {
  // Base64 text can hold three of these: '+' (0x2B), '/' (0x2F) and '=' (0x3D). A bare '+' would
  // reach a form decoder as a space and spoil the data.
  switch (b) {
    case 0x21:
    case 0x22:
    case 0x23:
    case 0x24:
    case 0x25:
    case 0x26:
    case 0x27:
    case 0x2B:
    case 0x2C:
    case 0x2F:
    case 0x3A:
    case 0x3B:
    case 0x3C:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0x40:
    case 0x5B:
    case 0x5C:
    case 0x5D:
    case 0x5E:
    case 0x60:
    case 0x7B:
    case 0x7C:
    case 0x7D:
      return true;
    default:
      return false;
  }
}

// Writes one line and leaves valid UTF-8 unescaped. The replace handler puts U+FFFD in place of
// invalid bytes; the default handler would throw on them.
std::string Dump(const ordered_json& j) { return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }

// For "login", "12" and an mError of -404 the result is
// {"responseMsg":{"mCommand":"login","mTimestamp":"12","mData":{"mError":-404}}}. ordered_json
// keeps the members in this insertion order.
std::string ClientReply(const std::string& command, const std::string& timestamp, ordered_json data) {
  ordered_json msg = ordered_json::object();
  msg["mCommand"] = command;
  msg["mTimestamp"] = timestamp;
  msg["mData"] = std::move(data);
  ordered_json root = ordered_json::object();
  root["responseMsg"] = std::move(msg);
  return Dump(root);
}

}  // namespace

std::string CommandProtocol::JsonString(std::string_view text) { return Dump(ordered_json(std::string(text))); }

// Counts brackets in one pass without recursion, so deep input cannot exhaust the stack here. It
// does not check that brackets match or that the text is JSON; DecodeReply pairs it with accept()
// for that. With maxDepth 1, "[[1]]" fails at the second bracket.
bool CommandProtocol::DepthWithin(std::string_view json, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : json) {
    if (inString) {
      if (escaped) {
        // The character after a backslash is skipped whatever it is, so \" does not end the
        // string, while in \\" the quote does.
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::string CommandProtocol::RequestUrl(const std::string& baseUrl, const std::string& command, bool thirdPartyUrl) {
  if (thirdPartyUrl) return baseUrl;
  return baseUrl + command + ".action";
}

std::string CommandProtocol::BuildEnvelope(const Envelope& e) {
  // A data text that is one valid JSON value goes in raw, as the server expects; anything else
  // becomes a string so that it cannot change the envelope's structure.
  std::string data = e.data;
  // {"a":1} goes in as it is, but {"a":1},"mGameId":9 is not one value and ends up quoted. Empty
  // data becomes "", since nothing after the colon would break the envelope.
  if (data.empty() || !ordered_json::accept(data)) data = JsonString(e.data);
  std::string out;
  out.reserve(160 + e.command.size() + data.size() + e.channelId.size() + e.deviceId.size());
  out += "{\"mCommand\":";
  out += JsonString(e.command);
  out += ",\"mTimestamp\":\"";
  // The sequence number and the area id are sent as quoted text, the game id as a bare number: 7
  // and 3 give "mTimestamp":"7" and "mGameId":3.
  out += std::to_string(e.timestamp);
  out += "\",\"mChannelId\":";
  out += JsonString(e.channelId);
  out += ",\"mData\":";
  out += data;
  out += ",\"mDeviceId\":";
  out += JsonString(e.deviceId);
  out += ",\"mPlayerId\":";
  out += JsonString(e.playerId);
  out += ",\"mAreaId\":\"";
  out += std::to_string(e.areaId);
  out += "\",\"mVersion\":";
  out += JsonString(e.version);
  out += ",\"mGameId\":";
  out += std::to_string(e.gameId);
  out += "}";
  return out;
}

std::vector<uint8_t> CommandProtocol::GzipPatched(std::string_view text) {
  std::vector<uint8_t> gz = CommandCodec::Gzip(text);
  // The checksum in the gzip trailer covers the uncompressed text, not these header bytes, so it
  // still holds after the overwrite.
  if (gz.size() >= 8) {
    for (int i = 0; i < 4; ++i) gz[4 + i] = kGzipTimeBytes[i];
  }
  return gz;
}

std::string CommandProtocol::CompressText(std::string_view text) {
  return CommandCodec::Base64Encode(GzipPatched(text));
}

std::string CommandProtocol::FormText(const std::string& base64) { return "requestMsg=" + base64; }

std::vector<uint8_t> CommandProtocol::FormEncode(std::string_view formText) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::vector<uint8_t> out;
  out.reserve(formText.size() + formText.size() / 8 + 16);
  for (char ch : formText) {
    // char may be signed; without the cast a non-ASCII byte could be negative and give a wrong
    // index into kHex.
    auto b = static_cast<uint8_t>(ch);
    if (b == 0x20) {
      out.insert(out.end(), {'%', '2', '0'});
    } else if (b < 0x20 || b > 0x7E || IsReserved(b)) {
      // High half first, in lower case: '+' is 0x2B and becomes "%2b". The '=' after requestMsg
      // passes through here as well and becomes "%3d".
      out.push_back('%');
      out.push_back(static_cast<uint8_t>(kHex[b >> 4]));
      out.push_back(static_cast<uint8_t>(kHex[b & 15]));
    } else {
      out.push_back(b);
    }
  }
  return out;
}

std::vector<uint8_t> CommandProtocol::BuildBody(std::string_view envelope) {
  return FormEncode(FormText(CompressText(envelope)));
}

std::string CommandProtocol::BuildUserData(const std::string& command, int index, bool thirdPartyUrl) {
  std::string out = "{\"mCommand\":";
  out += JsonString(command);
  out += ",\"mTimestamp\":\"";
  // Written as a string because ParseUserData reads only string members; a bare number would come
  // back as an empty timestamp.
  out += std::to_string(index);
  out += "\",\"lib-encoding\":\"";
  out += kLibEncoding;
  out += "\", \"ThirdPartyUrl\":\"";
  out += thirdPartyUrl ? "True" : "False";
  out += "\"}";
  return out;
}

std::optional<CommandProtocol::UserData> CommandProtocol::ParseUserData(std::string_view text) {
  ordered_json j;
  if (!engine::JsonReader::Parse(text, j) || !j.is_object()) return std::nullopt;
  auto str = [&](const char* key) -> std::string {
    auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
  };
  UserData u;
  u.command = str("mCommand");
  u.timestamp = str("mTimestamp");
  u.libEncoding = str("lib-encoding");
  u.thirdPartyUrl = str("ThirdPartyUrl") == "True";
  return u;
}

CommandProtocol::Reply CommandProtocol::ParseReply(std::string_view text) {
  Reply r;
  if (text.empty() || text.size() > CommandCodec::kMaxInflatedBytes) return r;
  ordered_json root;
  if (!engine::JsonReader::Parse(text, root, kMaxReplyDepth) || !root.is_object()) return r;
  auto msgIt = root.find("responseMsg");
  if (msgIt == root.end()) return r;
  // Set before the shape of the member is checked, so an array or a plain value there still counts
  // as parsed, but with an empty command.
  r.parsed = true;
  if (msgIt->is_array()) {
    r.isArray = true;
    return r;
  }
  if (!msgIt->is_object()) return r;
  const ordered_json& msg = *msgIt;
  auto textOf = [&](const char* key) -> std::string {
    auto it = msg.find(key);
    if (it == msg.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Lets the server send the timestamp as 12 or "12"; with command "login" both give the key
    // "login_12", which is how CommandService::GetKey names request 12.
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
  };
  r.command = textOf("mCommand");
  r.timestamp = textOf("mTimestamp");
  auto dataIt = msg.find("mData");
  if (dataIt != msg.end()) {
    r.dataText = Dump(*dataIt);
    if (dataIt->is_object()) {
      auto errIt = dataIt->find("mError");
      if (errIt != dataIt->end() && !errIt->is_null()) {
        // Unsigned comes first because is_number_integer() is also true for unsigned values, and a
        // huge one would turn negative as int64_t. 3000000000 exceeds INT32_MAX and becomes
        // kTransportError, while -5 takes the signed branch and stays -5.
        if (errIt->is_number_unsigned()) {
          uint64_t v = errIt->get<uint64_t>();
          r.error = v > INT32_MAX ? kTransportError : static_cast<int>(v);
        } else if (errIt->is_number_integer()) {
          int64_t v = errIt->get<int64_t>();
          r.error = (v < INT32_MIN || v > INT32_MAX) ? kTransportError : static_cast<int>(v);
        } else {
          r.error = kTransportError;
        }
      }
    }
  }
  return r;
}

std::string CommandProtocol::WrapReply(const std::string& text) {
  if (text.find("responseMsg") != std::string::npos) return text;
  // Plain joining, so the text must already be one JSON value, which DecodeReply has checked:
  // {"a":1} becomes {"responseMsg":{"a":1}}.
  return "{\"responseMsg\":" + text + "}";
}

std::optional<std::string> CommandProtocol::DecodeReply(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return std::nullopt;
  auto gz = CommandCodec::Base64Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!gz || gz->empty()) return std::nullopt;
  auto text = CommandCodec::Gunzip(gz->data(), gz->size());
  if (!text) return std::nullopt;
  // Must be JSON (which also checks that its strings are valid UTF-8), shallow enough to be
  // walked safely.
  if (!DepthWithin(*text) || !ordered_json::accept(*text)) return std::nullopt;
  return WrapReply(*text);
}

std::string CommandProtocol::MakeSuccessReply(const std::string& command, const std::string& timestamp) {
  ordered_json data = ordered_json::object();
  // With no mError member, ParseReply leaves the error at 0, which counts as success.
  data["mValue"] = "";
  return ClientReply(command, timestamp, std::move(data));
}

std::string CommandProtocol::MakeErrorReply(const std::string& command, const std::string& timestamp, int error) {
  ordered_json data = ordered_json::object();
  data["mError"] = error;
  return ClientReply(command, timestamp, std::move(data));
}

}  // namespace Vorn
