// Encoding a command of about 1 KB into its request body, and decoding its reply; decoding and
// reading a reply of 300,000 members (about 2 MB on the wire).
#include <benchmark/benchmark.h>

#include <string>

#include "framework/net/CommandProtocol.h"

namespace {

// The size is tested before each item is added, so the item that reaches 1000 bytes is the last.
// The text ends slightly above 1000 bytes and is the same on every call.
std::string KilobyteData() {
  std::string data = "{\"items\":[";
  for (int i = 0; data.size() < 1000; ++i) {
    if (i) data += ",";
    // Ids count up while the name numbers jump: items 0, 1, 2 and 3 are named item0, item919,
    // item838 and item757.
    data += "{\"id\":" + std::to_string(i) + ",\"name\":\"item" + std::to_string(i * 7919 % 1000) + "\"}";
  }
  data += "]}";
  return data;
}

Vorn::CommandProtocol::Envelope MakeEnvelope() {
  Vorn::CommandProtocol::Envelope e;
  e.command = "properties";
  e.timestamp = 1234;
  e.channelId = "default";
  e.data = KilobyteData();
  e.deviceId = "0123456789abcdef";
  e.version = "1.0.0";
  e.gameId = 1;
  return e;
}

void BM_EncodeCommand(benchmark::State& state) {
  // Built once outside the loop, so the timing covers only BuildEnvelope and BuildBody.
  const auto envelope = MakeEnvelope();
  for (auto _ : state) {
    std::string text = Vorn::CommandProtocol::BuildEnvelope(envelope);
    auto body = Vorn::CommandProtocol::BuildBody(text);
    benchmark::DoNotOptimize(body.data());
  }
}
BENCHMARK(BM_EncodeCommand)->Unit(benchmark::kMicrosecond);

void BM_DecodeReply(benchmark::State& state) {
  // mData is spliced in as a bare JSON object, while mTimestamp is a quoted string.
  std::string reply =
      "{\"responseMsg\":{\"mCommand\":\"properties\",\"mTimestamp\":\"1234\",\"mData\":" + KilobyteData() + "}}";
  std::string b64 = Vorn::CommandProtocol::CompressText(reply);
  std::vector<uint8_t> body(b64.begin(), b64.end());
  for (auto _ : state) {
    auto text = Vorn::CommandProtocol::DecodeReply(body);
    auto parsed = Vorn::CommandProtocol::ParseReply(*text);
    benchmark::DoNotOptimize(parsed.dataText.data());
  }
}
BENCHMARK(BM_DecodeReply)->Unit(benchmark::kMicrosecond);

void BM_DecodeReplyOfManyMembers(benchmark::State& state) {
  std::string data = "{";
  // The comma goes before each member except the first, giving "m0":0,"m1":1 and so on. The count
  // comes from the registration's Arg.
  for (int i = 0; i < state.range(0); ++i) data += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
  data += "}";
  std::string reply = "{\"responseMsg\":{\"mCommand\":\"properties\",\"mTimestamp\":\"1234\",\"mData\":" + data + "}}";
  std::string b64 = Vorn::CommandProtocol::CompressText(reply);
  std::vector<uint8_t> body(b64.begin(), b64.end());
  // Counts the compressed text that DecodeReply receives, not the longer JSON it was made from.
  state.counters["wire_bytes"] = static_cast<double>(body.size());
  for (auto _ : state) {
    auto text = Vorn::CommandProtocol::DecodeReply(body);
    auto parsed = Vorn::CommandProtocol::ParseReply(*text);
    benchmark::DoNotOptimize(parsed.dataText.data());
  }
}
BENCHMARK(BM_DecodeReplyOfManyMembers)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
