/*
 * Checks each step a command passes through between client and server, without any network. On the
 * way out an envelope is built as JSON, gzipped with fixed time bytes, turned into Base64 and
 * escaped as a form body; on the way back a reply is decoded, wrapped if needed and parsed into a
 * key and an error code. CommandCodec supplies the gzip and Base64 steps, and the tests use it
 * both to make replies and to undo what CommandProtocol built. Refused input shows up as an empty
 * optional or an unparsed result, not as an exception.
 */
#include "framework/net/CommandProtocol.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/net/CommandCodec.h"

namespace Vorn {
namespace {

using ordered_json = nlohmann::ordered_json;

std::string AsText(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// Percent-decoding as a form-reading server does.
std::string PercentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A percent sign with fewer than two characters after it is copied as it stands. Otherwise
    // "%3d" is read as hexadecimal 3d and becomes "=", and the index skips the two digits.
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Packs a reply the way the client expects it: gzip first, then Base64. Unlike a request body, a
// reply has no "requestMsg" prefix and no percent escapes.
std::vector<uint8_t> ReplyBody(const std::string& json) {
  std::string b64 = CommandCodec::Base64Encode(CommandCodec::Gzip(json));
  return std::vector<uint8_t>(b64.begin(), b64.end());
}

TEST(CommandProtocol, RequestUrlAppendsCommandAndActionUnlessPlainGet) {
  EXPECT_EQ(CommandProtocol::RequestUrl("http://h:7008/app/", "hotter", false), "http://h:7008/app/hotter.action");
  // With the last argument true the URL must come back exactly as given, since the address belongs
  // to a site that knows nothing of ".action" paths.
  EXPECT_EQ(CommandProtocol::RequestUrl("https://site.example/", "CheckConnectService", true), "https://site.example/");
}

TEST(CommandProtocol, EnvelopeHasMembersInOrderWithRawData) {
  CommandProtocol::Envelope e;
  e.command = "hotter";
  // The number 42 must travel as the string "42", while mGameId stays a bare number. The player
  // and area are not set here, so the expected text also fixes their defaults, "" and "0".
  e.timestamp = 42;
  e.channelId = "default";
  e.data = "{}";
  e.deviceId = "dev-1";
  e.version = "1.2.3";
  e.gameId = 7;
  EXPECT_EQ(CommandProtocol::BuildEnvelope(e),
            R"({"mCommand":"hotter","mTimestamp":"42","mChannelId":"default","mData":{},)"
            R"("mDeviceId":"dev-1","mPlayerId":"","mAreaId":"0","mVersion":"1.2.3","mGameId":7})");
}

TEST(CommandProtocol, EnvelopeValuesCannotChangeItsStructure) {
  CommandProtocol::Envelope e;
  e.command = "a\"b";
  // Pasted in without escaping, this value would close its string early and add a second mGameId
  // of 99.
  e.channelId = "x\",\"mGameId\":99,\"y\":\"";
  e.deviceId = "back\\slash\nline";
  e.version = "v\xff";  // invalid UTF-8 is replaced, never thrown on
  e.data = "{\"k\":[1,2]}";
  e.gameId = 3;
  ordered_json j = ordered_json::parse(CommandProtocol::BuildEnvelope(e));
  // Comparing the full key list catches both a changed order and an extra member that escaped from
  // one of the values.
  std::vector<std::string> keys;
  for (auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"mCommand", "mTimestamp", "mChannelId", "mData", "mDeviceId", "mPlayerId",
                                            "mAreaId", "mVersion", "mGameId"}));
  EXPECT_EQ(j["mCommand"], "a\"b");
  EXPECT_EQ(j["mChannelId"], e.channelId);
  EXPECT_EQ(j["mDeviceId"], e.deviceId);
  EXPECT_EQ(j["mGameId"], 3);
  EXPECT_EQ(j["mData"]["k"][1], 2);

  // Data that is not one JSON value travels as a string.
  e.data = "1,\"mGameId\":5";
  // Embedded raw, this text would give mData the value 1 and add another mGameId. As a string it
  // stays inside mData, and mGameId is still 3.
  j = ordered_json::parse(CommandProtocol::BuildEnvelope(e));
  EXPECT_EQ(j["mData"], "1,\"mGameId\":5");
  EXPECT_EQ(j["mGameId"], 3);
}

TEST(CommandProtocol, GzipCarriesPatchedTimeBytesAndRoundTrips) {
  // The empty text is included because it must still give a complete gzip stream. The long one
  // mixes a highly repetitive run with a multi-byte character, to show that bytes survive
  // unchanged.
  for (std::string text : {std::string(), std::string("x"), std::string(5000, 'q') + "\xe4\xb8\xad"}) {
    auto gz = CommandProtocol::GzipPatched(text);
    // A gzip stream has a 10-byte header and an 8-byte trailer, so 18 bytes is the floor, and it
    // also makes the indexed reads below valid.
    ASSERT_GE(gz.size(), 18u);
    EXPECT_EQ(gz[0], 0x1f);
    EXPECT_EQ(gz[1], 0x8b);
    // Bytes 4 to 7 are the header's modification time. Decompression does not depend on them,
    // which is why they can hold fixed values and the text still round-trips.
    EXPECT_EQ(gz[4], 0x19);
    EXPECT_EQ(gz[5], 0x86);
    EXPECT_EQ(gz[6], 0x02);
    EXPECT_EQ(gz[7], 0x20);
    EXPECT_EQ(CommandCodec::Gunzip(gz.data(), gz.size()), text);
  }
}

TEST(CommandCodec, Base64MatchesStandardVectorsAndRejectsMalformedText) {
  // Lengths 0 to 6 cover no padding, one "=" and two "=". The last pair yields both "+" and "/",
  // the two characters that the form encoder later has to escape.
  const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xfb\xff", "+/8="}};
  for (auto& [plain, coded] : vectors) {
    std::vector<uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(CommandCodec::Base64Encode(bytes), coded);
    auto back = CommandCodec::Base64Decode(coded);
    ASSERT_TRUE(back) << coded;
    EXPECT_EQ(AsText(*back), plain);
  }
  // Line breaks inside the text are skipped, so they do not count towards the groups of four.
  EXPECT_EQ(AsText(*CommandCodec::Base64Decode("Zm9v\r\nYmFy")), "foobar");
  // These cover a group that is too short, incomplete padding, a lone character that holds only 6
  // bits, data after the padding, a character outside the alphabet, and padding at the wrong
  // place.
  for (const char* bad : {"Zm9", "Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zg=a", "=Zg="}) {
    EXPECT_FALSE(CommandCodec::Base64Decode(bad)) << bad;
  }
}

TEST(CommandProtocol, FormEncodingEscapesExactlyTheListedBytes) {
  const std::string reserved = "!\"#$%&'+,/:;<=>?@[\\]^`{|}";
  std::string expected;
  for (char c : reserved) {
    // Room for the percent sign, two hex digits and the terminating zero. The digits are lower
    // case, so ":" must become "%3a" and not "%3A".
    char buf[4];
    std::snprintf(buf, sizeof buf, "%%%02x", static_cast<unsigned char>(c));
    expected += buf;
  }
  EXPECT_EQ(AsText(CommandProtocol::FormEncode(reserved)), expected);
  // A space becomes "%20", not the "+" that many form encoders use. The two bytes of a non-ASCII
  // character are escaped one by one.
  EXPECT_EQ(AsText(CommandProtocol::FormEncode(" \t\x7f\xc3\xa9")), "%20%09%7f%c3%a9");
  const std::string kept = "()*-.0123456789ABCXYZ_abcxyz~";
  EXPECT_EQ(AsText(CommandProtocol::FormEncode(kept)), kept);
}

TEST(CommandProtocol, BodyDecodesBackToTheEnvelope) {
  // Long enough that the Base64 text holds "+" and "/" somewhere.
  std::string envelope = R"({"mCommand":"properties","mData":{"v":")";
  // As 37 and 90 share no factor, the steps visit all 90 characters from "!" to "z" before
  // repeating: i = 0 gives "!", i = 1 gives "F". Quotes are among them, so the text is not valid
  // JSON and BuildBody has to carry it as plain bytes.
  for (int i = 0; i < 300; ++i) envelope += static_cast<char>('!' + (i * 37) % 90);
  envelope += "\"}}";
  std::string body = AsText(CommandProtocol::BuildBody(envelope));
  // The "=" after the name is escaped too, so the whole body is one escaped string. A server sees
  // "requestMsg=" only after percent-decoding.
  ASSERT_EQ(body.rfind("requestMsg%3d", 0), 0u);
  // A raw "+" could be read as a space by a form decoder, which would corrupt the Base64 text.
  EXPECT_EQ(body.find_first_of("+/="), std::string::npos);
  std::string form = PercentDecode(body);
  auto gz = CommandCodec::Base64Decode(form.substr(std::string("requestMsg=").size()));
  ASSERT_TRUE(gz);
  EXPECT_EQ(CommandCodec::Gunzip(gz->data(), gz->size()), envelope);
}

TEST(CommandProtocol, UserDataTextAndParse) {
  std::string u = CommandProtocol::BuildUserData("hotter", 12, false);
  // The comparison is byte for byte, including the space before "ThirdPartyUrl" and the flag
  // written as the word "False" in quotes. ParseUserData turns that word back into a bool.
  EXPECT_EQ(u, R"({"mCommand":"hotter","mTimestamp":"12","lib-encoding":"libDrumhazeZip", "ThirdPartyUrl":"False"})");
  auto parsed = CommandProtocol::ParseUserData(CommandProtocol::BuildUserData("CheckConnectService", 3, true));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->command, "CheckConnectService");
  EXPECT_EQ(parsed->timestamp, "3");
  EXPECT_EQ(parsed->libEncoding, "libDrumhazeZip");
  EXPECT_TRUE(parsed->thirdPartyUrl);
  EXPECT_FALSE(CommandProtocol::ParseUserData("not json"));
}

TEST(CommandProtocol, DecodeReplyWrapsBareRepliesAndKeepsWrappedOnes) {
  std::string bare = R"({"mCommand":"hotter","mTimestamp":"5","mData":{"mError":0}})";
  // The wrapper goes around the original text, so the inner members keep their order and spelling.
  EXPECT_EQ(CommandProtocol::DecodeReply(ReplyBody(bare)), "{\"responseMsg\":" + bare + "}");
  std::string wrapped = R"({"responseMsg":{"mCommand":"x","mTimestamp":"1","mData":{}}})";
  EXPECT_EQ(CommandProtocol::DecodeReply(ReplyBody(wrapped)), wrapped);
  // The time field of the reply's gzip header is ignored.
  std::string b64 = CommandProtocol::CompressText(wrapped);
  EXPECT_EQ(CommandProtocol::DecodeReply(std::vector<uint8_t>(b64.begin(), b64.end())), wrapped);
}

TEST(CommandProtocol, DecodeReplyRefusesBrokenBodies) {
  auto gz = CommandCodec::Gzip(R"({"responseMsg":{}})");
  // Dropping four bytes removes the length field at the end of the gzip trailer, so the stream is
  // incomplete even though its compressed data is whole.
  std::string truncated = CommandCodec::Base64Encode(gz.data(), gz.size() - 4);
  auto corrupt = gz;
  corrupt[corrupt.size() / 2] ^= 0x55;
  // 17 MiB of one letter shrinks to a small body, so the limit has to apply to the unpacked size,
  // not only to what arrives.
  std::string bomb = CommandCodec::Base64Encode(CommandCodec::Gzip("[\"" + std::string(17u << 20, 'a') + "\"]"));
  // The brackets balance and the text is valid JSON, so 300 levels of nesting are the reason it is
  // refused.
  std::string deep = CommandCodec::Base64Encode(CommandCodec::Gzip(std::string(300, '[') + std::string(300, ']')));
  const std::string cases[] = {
      "",
      "not base64 at all",
      CommandCodec::Base64Encode(std::vector<uint8_t>{'h', 'i'}),  // not gzip
      truncated,
      CommandCodec::Base64Encode(corrupt),
      CommandCodec::Base64Encode(CommandCodec::Gzip("{\"responseMsg\":")),  // not JSON
      CommandCodec::Base64Encode(CommandCodec::Gzip("\"\xff\xfe\"")),       // not UTF-8
      bomb,                                                                 // over 16 MiB
      deep,
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<uint8_t> body(cases[i].begin(), cases[i].end());
    // The index serves as the failure message because some cases hold binary or very long text.
    EXPECT_FALSE(CommandProtocol::DecodeReply(body)) << "case " << i;
  }
}

TEST(CommandProtocol, ClientMadeReplies) {
  // Client-made replies have the same shape as wrapped server replies, so they can go through the
  // same parsing and matching. The timestamp is a string here as well.
  EXPECT_EQ(CommandProtocol::MakeSuccessReply("CheckConnectService", "9"),
            R"({"responseMsg":{"mCommand":"CheckConnectService","mTimestamp":"9","mData":{"mValue":""}}})");
  EXPECT_EQ(CommandProtocol::MakeErrorReply("hotter", "4"),
            R"({"responseMsg":{"mCommand":"hotter","mTimestamp":"4","mData":{"mError":-404}}})");
}

}  // namespace
}  // namespace Vorn

namespace Vorn {
namespace {

// The key is command and timestamp joined by "_", or the command alone when the timestamp is
// absent or empty. An mError that is a string or does not fit an int, such as 99999999999, counts
// as -404, so a broken error field never passes for success. An array parses but has an empty key,
// and so matches no request.
TEST(CommandProtocol, ParseReplyReadsKeyAndError) {
  struct Case {
    const char* text;
    bool parsed, isArray;
    const char* key;
    int error;
  } cases[] = {
      {R"({"responseMsg":{"mCommand":"hotter","mTimestamp":"5","mData":{"a":1}}})", true, false, "hotter_5", 0},
      {R"({"responseMsg":{"mCommand":"time","mData":{}}})", true, false, "time", 0},
      {R"({"responseMsg":{"mCommand":"time","mTimestamp":"","mData":{}}})", true, false, "time", 0},
      {R"({"responseMsg":{"mCommand":"p","mTimestamp":"2","mData":{"mError":7}}})", true, false, "p_2", 7},
      {R"({"responseMsg":{"mCommand":"p","mTimestamp":"2","mData":{"mError":"7"}}})", true, false, "p_2", -404},
      {R"({"responseMsg":{"mCommand":"p","mTimestamp":"2","mData":{"mError":1e99}}})", true, false, "p_2", -404},
      {R"({"responseMsg":{"mCommand":"p","mTimestamp":"2","mData":{"mError":99999999999}}})", true, false, "p_2", -404},
      {R"({"responseMsg":[{"mCommand":"p"}]})", true, true, "", 0},
      {R"({"other":1})", false, false, "", 0},
      {R"([1,2])", false, false, "", 0},
      {"garbage", false, false, "", 0},
  };
  for (const auto& c : cases) {
    auto r = CommandProtocol::ParseReply(c.text);
    EXPECT_EQ(r.parsed, c.parsed) << c.text;
    EXPECT_EQ(r.isArray, c.isArray) << c.text;
    EXPECT_EQ(r.Key(), c.key) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
  // The data is handed on as JSON text, not as a parsed object.
  EXPECT_EQ(CommandProtocol::ParseReply(cases[0].text).dataText, R"({"a":1})");
}

}  // namespace
}  // namespace Vorn
