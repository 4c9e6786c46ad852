// The image download cache against a loopback server, the screenshot behaviour and the sort order.
#include "framework/ui/ImageDownload.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestComponent.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Serves a 4 x 2 picture at /pic.png and plain text at /text, counting requests.
class PictureServer {
 public:
  // Binds to any free port and listens on a thread of its own. The constructor polls about once a
  // millisecond, at most 5000 times, until the server runs, so a test does not send its first
  // request too early.
  PictureServer() {
    auto picture = Texture2D::Create(4, 2);
    picture->Apply();
    png_ = picture->EncodeToPNG();
    svr_.Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(std::string(png_.begin(), png_.end()), "image/png");
    });
    svr_.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content("not a picture", "text/plain");
    });
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !svr_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PictureServer() {
    // stop has to come before join: the thread is inside the listening call and ends only when the
    // server is told to stop.
    svr_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Atomic because the handlers count on the server's side while the test thread reads.
  std::atomic<int> requests{0};

 private:
  httplib::Server svr_;
  std::vector<uint8_t> png_;
  int port_ = 0;
  std::thread thread_;
};

class ImageDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's cache.
    save = fs::temp_directory_path() / ("vorn_image_cache_" + std::to_string(::getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    // Set before any loader is created, because cache files and screenshots are expected below
    // this folder.
    AppPaths::SetPersistentDataPath(save.string());
    web = scene.root->gameObject()->AddComponent<WebRequestComponent>();
    logId = Log::Subscribe([this](LogLevel l, const std::string& m, const std::string&) {
      if (l == LogLevel::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    Log::Unsubscribe(logId);
    fs::remove_all(save);
  }
  // Each call adds a new, freshly initialised loader, which lets a test imitate a later run over
  // the same cache folder. The web request component is handed over before Init.
  Vorn::AsyncImageDownload* Loader() {
    auto* loader = scene.root->gameObject()->AddComponent<Vorn::AsyncImageDownload>();
    loader->webRequest = web;
    loader->Init();
    return loader;
  }
  Image* NewImage() {
    return scene.Rect("Picture" + std::to_string(++images), nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100})
        ->gameObject()
        ->AddComponent<Image>();
  }
  // Steps the engine until no request is pending, for at most 15 seconds so that a stuck transfer
  // cannot hang the test. The sleep gives the real server thread time to work, and the last step
  // lets the frame after the final reply run.
  void Pump() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (web->PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
      scene.eng.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    scene.eng.Step();
  }

  uitest::UiTestScene scene;
  fs::path save;
  WebRequestComponent* web = nullptr;
  int logId = 0;
  int images = 0;
  std::vector<std::string> errors;
};

TEST_F(ImageDownloadTest, AFirstRequestDownloadsOverThePlaceholderAndALaterRunShowsTheCacheWithoutARequest) {
  PictureServer server;
  const std::string url = server.Url("/pic.png");
  Image* image = NewImage();
  Loader()->SetAsyncImage(url, image);
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->name, "placeholder") << "the placeholder first";
  Pump();
  EXPECT_EQ(server.requests, 1);
  // The sprite is named after the hash of its address, which tells the downloaded picture from the
  // placeholder.
  EXPECT_EQ(image->sprite()->name, "ImageCache/" + std::to_string(Vorn::AsyncImageDownload::StringHash(url)));
  EXPECT_EQ(image->sprite()->size, Vector2(4, 2));
  const std::string file = Vorn::AsyncImageDownload::CacheFile(url);
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(fs::path(file).parent_path(), save / "ImageCache");

  // Another run: a new loader finds the cached picture and asks nothing.
  Image* again = NewImage();
  Loader()->SetAsyncImage(url, again);
  Pump();
  // The count is still 1 because the second picture came from disk.
  EXPECT_EQ(server.requests, 1);
  EXPECT_EQ(again->sprite()->name, image->sprite()->name);

  // A file recorded for another address is never shown for this one.
  { std::ofstream(file + ".url") << "http://elsewhere/pic.png"; }
  Image* third = NewImage();
  Loader()->SetAsyncImage(url, third);
  Pump();
  // The file beside the picture records which address it belongs to. Its text no longer matches,
  // so the cached picture is passed over and fetched again. This guards against two addresses that
  // share one hash.
  EXPECT_EQ(server.requests, 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ImageDownloadTest, AReplyThatIsNoPictureKeepsThePlaceholderAndCachesNothing) {
  PictureServer server;
  Image* image = NewImage();
  Loader()->SetAsyncImage(server.Url("/text"), image);
  Pump();
  EXPECT_EQ(image->sprite()->name, "placeholder");
  EXPECT_FALSE(fs::exists(Vorn::AsyncImageDownload::CacheFile(server.Url("/text"))));
  // Exactly one matching line: the bad reply is reported, and only once.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("is not a picture") != std::string::npos; }),
            1);
}

TEST_F(ImageDownloadTest, TheCacheNameIsAFixedHashOfTheWholeAddress) {
  // Pins the hash to a known number. Cache files are looked up by it, so a changed algorithm would
  // no longer find pictures stored earlier.
  EXPECT_EQ(Vorn::AsyncImageDownload::StringHash("a"), 372029373);
  EXPECT_EQ(Vorn::AsyncImageDownload::StringHash("http://x/1.png"),
            Vorn::AsyncImageDownload::StringHash("http://x/1.png"));
  EXPECT_NE(Vorn::AsyncImageDownload::StringHash("http://x/1.png"),
            Vorn::AsyncImageDownload::StringHash("http://x/2.png"));
}

TEST_F(ImageDownloadTest, AScreenshotGoesToItsPngAndAnEmptyPathOnlyLogs) {
  auto* shot = scene.root->gameObject()->AddComponent<Vorn::ScreenShot>();
  shot->Path = "shot";
  shot->Shot();
  // The missing extension is added during the call and written back to the field, so the caller
  // can see the real file name.
  EXPECT_EQ(shot->Path, "shot.png");
  // The file is looked for only after a frame has been stepped.
  scene.eng.Step();
  EXPECT_TRUE(fs::is_regular_file(save / "shot.png"));
  shot->Path = "";
  shot->Shot();
  scene.eng.Step();
  // The whole error list is compared, so this also shows that the first, valid screenshot logged
  // nothing.
  EXPECT_EQ(errors, (std::vector<std::string>{"Path IsNullOrEmpty"}));
}

TEST_F(ImageDownloadTest, ADepthOnAnObjectWithACanvasAddsNoRaycaster) {
  RectTransform* withCanvas = scene.FullRect("Popup");
  withCanvas->gameObject()->AddComponent<Canvas>();
  auto* depth = withCanvas->gameObject()->AddComponent<Vorn::UIDepth>();
  depth->order = 7;
  RectTransform* bare = scene.FullRect("Bare");
  bare->gameObject()->AddComponent<Vorn::UIDepth>()->order = 3;
  // Both orders are set before this step, and the canvases are inspected after it.
  scene.eng.Step();
  // The object that brought its own canvas takes the order but gets no raycaster. The bare object
  // ends up with both a canvas and a raycaster.
  EXPECT_EQ(withCanvas->gameObject()->GetComponent<GraphicRaycaster>(), nullptr);
  EXPECT_EQ(withCanvas->gameObject()->GetComponent<Canvas>()->sortingOrder(), 7);
  EXPECT_NE(bare->gameObject()->GetComponent<GraphicRaycaster>(), nullptr);
  EXPECT_EQ(bare->gameObject()->GetComponent<Canvas>()->sortingOrder(), 3);
}

}  // namespace
