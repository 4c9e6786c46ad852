#pragma once
// The bytes and texts of the command protocol between the client and its game server: request
// address, envelope, compressed form body, the user-data text that travels with a request inside
// the client, and the decoding and wrapping of replies (including the replies the client makes
// itself). Pure functions; nothing here touches the network or throws.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

class CommandProtocol {
 public:
  // Value of the "lib-encoding" request header and of the user-data member of that name.
  static constexpr const char* kLibEncoding = "libDrumhazeZip";
  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
  // Error code of every transport failure and of a time-out.
  static constexpr int kTransportError = -404;
  // Largest reply body a command may have on the wire (Base64 text); a larger one is refused
  // before it is decoded or parsed.
  static constexpr size_t kMaxReplyBytes = 4u << 20;
  // Written over the gzip modification-time field (bytes 4 to 7).
  static constexpr uint8_t kGzipTimeBytes[4] = {0x19, 0x86, 0x02, 0x20};

  struct Envelope {
    std::string command;
    int timestamp = 0;  // the request's sequence number
    std::string channelId;
    std::string data = "{}";  // raw JSON
    std::string deviceId;
    std::string playerId;
    int areaId = 0;
    std::string version;
    int gameId = 0;
  };

  struct UserData {
    std::string command;
    std::string timestamp;
    std::string libEncoding;
    bool thirdPartyUrl = false;
  };

  // What the command service reads from a reply text.
  struct Reply {
    bool parsed = false;    // JSON object with a "responseMsg" member
    bool isArray = false;   // "responseMsg" is an array (matches no request)
    std::string command;    // "mCommand"; empty when missing
    std::string timestamp;  // "mTimestamp"; empty when missing
    int error = 0;          // "mData"."mError"; 0 when absent
    std::string dataText;   // JSON text of "mData"; empty when missing
    // Registry key the reply answers: command, or command + "_" + timestamp.
    std::string Key() const { return timestamp.empty() ? command : command + "_" + timestamp; }
  };

  // Command form: base + command + ".action"; plain-GET form: base unchanged.
  static std::string RequestUrl(const std::string& baseUrl, const std::string& command, bool thirdPartyUrl);

  // The envelope text, members in protocol order. Texts are written as escaped JSON strings; the
  // data is inserted as raw JSON when it is one valid JSON value, else as a JSON string.
  static std::string BuildEnvelope(const Envelope& envelope);

  // gzip of the UTF-8 text with the time field patched, as Base64.
  static std::string CompressText(std::string_view text);
  // gzip with bytes 4 to 7 overwritten by kGzipTimeBytes (when at least 8 bytes long).
  static std::vector<uint8_t> GzipPatched(std::string_view text);

  // "requestMsg=" + Base64 text.
  static std::string FormText(const std::string& base64);
  // Form text to body bytes: space as "%20", control, non-ASCII and reserved bytes as "%xx".
  static std::vector<uint8_t> FormEncode(std::string_view formText);
  // Envelope straight to body bytes.
  static std::vector<uint8_t> BuildBody(std::string_view envelope);

  // The user-data text of a request.
  static std::string BuildUserData(const std::string& command, int index, bool thirdPartyUrl);
  static std::optional<UserData> ParseUserData(std::string_view text);

  // Response bytes of a command request to reply JSON text: Base64, then gunzip (bounded), then
  // UTF-8 JSON, wrapped in {"responseMsg": ...} when the word responseMsg is missing.
  // std::nullopt when any step fails.
  static std::optional<std::string> DecodeReply(const uint8_t* data, size_t size);
  static std::optional<std::string> DecodeReply(const std::vector<uint8_t>& body) {
    return DecodeReply(body.data(), body.size());
  }
  // Reads a reply text in time linear in its length; never throws. A text longer than a reply
  // may inflate to reads as unparsed. An "mError" that is not an integer number counts as a
  // transport failure.
  static Reply ParseReply(std::string_view text);

  // Wraps text that lacks the characters "responseMsg".
  static std::string WrapReply(const std::string& text);

  // Reply made by the client for a plain-GET that succeeded: "mData" is {"mValue":""}.
  static std::string MakeSuccessReply(const std::string& command, const std::string& timestamp);
  // Reply made by the client for a transport failure: "mData" is {"mError":-404}.
  static std::string MakeErrorReply(const std::string& command, const std::string& timestamp,
                                    int error = kTransportError);

  // Deepest nesting of arrays and objects a reply may have.
  static constexpr int kMaxReplyDepth = 256;
  // Whether the arrays and objects of a JSON text nest no deeper than `maxDepth`.
  static bool DepthWithin(std::string_view json, int maxDepth = kMaxReplyDepth);

  // `text` as a JSON string literal (quoted, escaped; invalid UTF-8 replaced).
  static std::string JsonString(std::string_view text);
};

}  // namespace Vorn
