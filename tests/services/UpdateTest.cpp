// The version-update check: the reply parser, the decision to show the box, the box's two
// forms and the asynchronous check end to end with a stand-in GET.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "ServicesFixture.h"
#include "core/Config.h"
#include "core/DataManager.h"
#include "ui/popups/UpdateNewVersionBox.h"

namespace {

TEST(ParseUpdateReply, ReadsGoodRepliesAndRefusesMalformedOnes) {
  UpdateReply r;
  ASSERT_TRUE(ParseUpdateReply(R"({"update": {"status": 2, "offset_show": 60, "title": "t", "description": "d",
      "url_store": "market://details?id=x", "url_store_ios": "https://i", "version": 7}, "extra": 1})", &r));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.offset_show, 60);
  EXPECT_EQ(r.title, "t");
  EXPECT_EQ(r.description, "d");
  EXPECT_EQ(r.url_store, "market://details?id=x");
  EXPECT_EQ(r.url_store_ios, "https://i");
  EXPECT_EQ(r.version, 7);

  // Server texts are cut to what the box shows, at a character boundary; links are never cut.
  std::string longTitle;
  for (int i = 0; i < 300; ++i) longTitle += "\xd8\xa2";  // a two-byte Persian letter
  UpdateReply cut;
  ASSERT_TRUE(ParseUpdateReply(R"({"update": {"title": ")" + longTitle + R"(", "description": ")" +
                                   std::string(30000, 'w') + R"(", "url_store": "https://a.b/)" +
                                   std::string(300, 'p') + R"("}})", &cut));
  EXPECT_EQ(cut.title.size(), kMaxUpdateTitleBytes);
  // The 300 letters make 600 bytes. A cut of exactly the limit has to fall between two letters, so
  // these checks rely on the limit being an even number of bytes.
  EXPECT_EQ(cut.title, longTitle.substr(0, kMaxUpdateTitleBytes));
  EXPECT_EQ(cut.description.size(), kMaxUpdateDescriptionBytes);
  EXPECT_EQ(cut.url_store.size(), 312u);

  UpdateReply partial;
  // 3.0 passes as the whole number 3, null counts as an absent title, and the missing offset
  // becomes 0.
  ASSERT_TRUE(ParseUpdateReply(R"({"update": {"status": 1, "version": 3.0, "title": null}})", &partial));
  EXPECT_EQ(partial.status, 1);
  EXPECT_EQ(partial.version, 3);
  EXPECT_EQ(partial.offset_show, 0);
  EXPECT_EQ(partial.title, "");

  // Nested 5000 deep, to see that depth ends in a refusal and not in a crash.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // Wrong types are refused, not converted: "2" is no status and 2.5 no version. 4294967296 is
  // 2^32, which would become 0 if it were simply narrowed to 32 bits. The bytes ff fe are not
  // valid UTF-8.
  const std::string bad[] = {
      "", "not json", "{", "[]", "null", R"({"upd": {}})", R"({"update": 5})", R"({"update": [1]})",
      R"({"update": {"status": "2"}})", R"({"update": {"version": 2.5}})", R"({"update": {"version": 1e30}})",
      R"({"update": {"version": 4294967296}})", R"({"update": {"title": 3}})", R"({"update": {"url_store": {}}})",
      "{\"update\": {\"title\": \"\xff\xfe\"}}", "{\"a\": " + deep + "}", std::string(UpdateCheck::kMaxBodyBytes + 1, ' '),
  };
  for (const std::string& body : bad) {
    UpdateReply untouched;
    // A marker value: a refused body must not write to the output, not even in part.
    untouched.version = 42;
    EXPECT_FALSE(ParseUpdateReply(body, &untouched)) << body.substr(0, 60);
    EXPECT_EQ(untouched.version, 42);
  }
}

// Adds a scene so that the back key has a handler, and reads the box through its static instance,
// which may be null until the first showing.
class UpdateTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    tv::GameObject::Create("Scene")->AddComponent<BaseScenes>();  // the back key's handler
  }
  static UpdateStatus Reply(int status, int version, int offset = 0) {
    UpdateStatus u;
    u.status = status;
    u.version = version;
    u.offset_show = offset;
    // Title and description are localization keys; the box shows their translated texts.
    u.title = "lb_update_title";
    u.description = status == 2 ? "lb_update_forced_message" : "lb_update_message";
    u.url_store = "market://details?id=com.kestrin.tolvary";
    return u;
  }
  static UpdateNewVersionBox* Box() { return UpdateNewVersionBox::instance.get(); }
  // A closing box stays active until it has finished, so being active alone does not mean that it
  // is shown.
  static bool Shown() { return Active(Box()) && !Box()->IsClosing(); }
  void CloseWithLater() {
    Tap(Box()->lateBtn.get());
    // Gives the box time to finish closing, so a following check or SetUpdate does not meet it
    // halfway.
    StepSeconds(0.6f);
  }
};

TEST_F(UpdateTest, TheInstalledVersionOrAnUnknownStatusShowsNothing) {
  for (int status : {1, 2, 0, 3}) {
    SCOPED_TRACE(status);
    // Statuses 1 and 2 come with the installed version, so the version must stop them. Statuses 0
    // and 3 come with version 9, so there the status itself must.
    UpdateCheck::SetUpdate(Reply(status, status == 1 || status == 2 ? Config::VersionCodeAll : 9));
    Step();
    EXPECT_FALSE(Shown());
  }
}

TEST_F(UpdateTest, DontShowAgainHoldsUntilANewerVersion) {
  UpdateCheck::SetUpdate(Reply(1, 5));
  StepSeconds(0.6f);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Active(Box()->updateBtn.get()));
  EXPECT_TRUE(Active(Box()->closeBtn.get()));
  EXPECT_FALSE(Active(Box()->updateNowBtn.get()));
  EXPECT_EQ(Box()->titleTxt->text, Localization::Get("lb_update_title"));
  EXPECT_EQ(Box()->descriptionTxt->text, Localization::Get("lb_update_message"));
  Tap(Box()->dontShowAgainToggle.get());
  // The choice is stored at the tap on the toggle, before the box is closed.
  EXPECT_TRUE(DataManager::IsDontShowAgain_PopupUpdate());
  CloseWithLater();
  ASSERT_FALSE(Shown());

  // The same version with an offset of 0: only the stored choice can keep the box away.
  UpdateCheck::SetUpdate(Reply(1, 5));
  Step();
  EXPECT_FALSE(Shown());

  UpdateCheck::SetUpdate(Reply(1, 6));
  StepSeconds(0.6f);
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(Box()->dontShowAgainToggle->isOn);  // the newer version cleared the choice
  // Update: closes the box, then opens the store.
  Tap(Box()->updateBtn.get());
  StepSeconds(0.6f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.kestrin.tolvary"}));
}

TEST_F(UpdateTest, AnOptionalUpdateWaitsItsOffsetBetweenShowings) {
  UpdateCheck::SetUpdate(Reply(1, 5, 3600));  // the last showing defaults to a day ago
  StepSeconds(0.6f);
  ASSERT_TRUE(Shown());
  Back();  // the optional box gives way to the back key
  StepSeconds(0.6f);
  ASSERT_FALSE(Shown());
  // Far less than 3600 s has passed since the showing above, so the same reply is held back.
  UpdateCheck::SetUpdate(Reply(1, 5, 3600));
  Step();
  EXPECT_FALSE(Shown());
  // Now the full offset has passed, and the same reply opens the box again.
  tv::Clock::Advance(3600);
  UpdateCheck::SetUpdate(Reply(1, 5, 3600));
  Step();
  EXPECT_TRUE(Shown());
}

// The first showing on a fresh install with a running clock: the missing last showing is a
// whole day ago, so an offset of exactly a day shows the box.
TEST_F(UpdateTest, OnARunningClockTheFirstOptionalShowingWaitsNoLongerThanADay) {
  // Drops the fixture's fixed time, so that the clock runs on the two sources set below.
  tv::Clock::ClearTest();
  tv::Clock::ResetForTest();
  int64_t ns = 1'000'000'000;
  tv::Clock::SetWallClockSourceForTest([] { return tv::DateTime::FromCivil(2024, 6, 1, 9, 30, 0); });
  // Each reading is 1 ms later than the one before. If the missing last showing were worked out
  // from a later reading than the one it is compared with, the wait would come to 86399.999 s and
  // miss the offset of 86400.
  tv::Clock::SetMonotonicSourceForTest([&ns] { return ns += 1'000'000; });
  UpdateCheck::SetUpdate(Reply(1, 5, 86400));
  StepSeconds(0.6f);
  EXPECT_TRUE(Shown());
  // The monotonic source refers to the local `ns`, so the clock has to let go of it before the
  // test returns.
  tv::Clock::ClearTest();
  tv::Clock::ResetForTest();
}

TEST_F(UpdateTest, AForcedUpdateCannotBeDismissed) {
  UpdateStatus u = Reply(2, 9);
  UpdateCheck::SetUpdate(u);
  StepSeconds(0.6f);
  ASSERT_TRUE(Shown());
  // The lock is what makes the back key below do nothing.
  EXPECT_TRUE(BaseScenes::isLockEscape);
  EXPECT_FALSE(Active(Box()->closeBtn.get()));
  EXPECT_FALSE(Active(Box()->updateBtn.get()));
  EXPECT_TRUE(Active(Box()->updateNowBtn.get()));
  EXPECT_EQ(Box()->descriptionTxt->text, Localization::Get("lb_update_forced_message"));
  Back();
  StepSeconds(0.6f);
  EXPECT_TRUE(Shown());
  Tap(Box()->updateNowBtn.get());
  StepSeconds(0.6f);
  // Opening the store does not close a forced box, unlike the optional one.
  EXPECT_TRUE(Shown());
  EXPECT_EQ(opened, (std::vector<std::string>{u.url_store}));

  // A store link of another scheme is never opened.
  opened.clear();
  u.url_store = "file:///etc/passwd";
  // The box is still up, so the new reply replaces the link behind its button.
  UpdateCheck::SetUpdate(u);
  Step();
  Tap(Box()->updateNowBtn.get());
  EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateTest, TheCheckFetchesOnAWorkerAndShowsTheBoxOnTheMainThread) {
  std::string asked;
  // Runs on the worker thread and writes to `asked`. The test reads that string only after
  // WaitForWorker, so the two threads do not touch it at once.
  UpdateCheck::SetHttpGet([&asked](const std::string& url, const std::atomic<bool>&) {
    asked = url;
    HttpResult r;
    r.httpStatus = 200;
    r.body = R"({"update": {"status": 1, "offset_show": 0, "title": "lb_update_title",
                "description": "lb_update_message", "url_store": "https://example.invalid/store", "version": 4}})";
    return r;
  });
  // The numbered slots are filled with the install time, the installed version, the device id, the
  // language, the game id and the package name. The names before them let the checks below find
  // each value.
  const std::string tmpl = "https://example.invalid/v?t={0}&v={1}&id={2}&lang={3}&g={4}&p={5}";
  UpdateCheck::SetAddressTemplate(&tmpl);
  UpdateCheck::GetDataUpdateVersion();
  UpdateCheck::GetDataUpdateVersion();  // one check at a time
  ASSERT_NE(UpdateCheck::Running(), nullptr);
  UpdateCheck::WaitForWorker();
  EXPECT_FALSE(Shown());  // handled at the next frame, not on the worker
  StepSeconds(0.6f);
  EXPECT_TRUE(Shown());
  // The finished check has removed itself, so another one could start.
  EXPECT_EQ(UpdateCheck::Running(), nullptr);
  const std::string install = DataManager::TimeInstallGame().ToText();  // "1970-01-01 ... +hh:mm"
  EXPECT_EQ(asked.find(' '), std::string::npos);
  // A fresh store has no install time, so the date is 1970-01-01; its space must be escaped as %20
  // for the address to be usable.
  EXPECT_NE(asked.find("t=1970-01-01%20"), std::string::npos) << asked;
  EXPECT_NE(asked.find("&v=" + std::to_string(Config::VersionCodeAll) + "&id=" + tv::Device::DeviceUniqueIdentifier()),
            std::string::npos) << asked;
  EXPECT_NE(asked.find("&g=1&p=com.kestrin.tolvary"), std::string::npos) << asked;
  EXPECT_GE(LogIndex("POST {\"update\""), 0);
}

TEST_F(UpdateTest, FailedChecksOnlyLog) {
  struct Case { std::string tmpl; bool fake; HttpResult result; };
  HttpResult refused;
  refused.protocolError = true;
  refused.httpStatus = 500;
  refused.error = "HTTP 500";
  HttpResult garbage;
  // No error flag is set here, so this reply gets as far as the parser and is refused there.
  garbage.body = "<html>oops</html>";
  const Case cases[] = {
      {"", false, {}},                          // dormant: nowhere to go
      {"file:///etc/hosts?{0}", false, {}},     // not fetched at all
      {"https://example.invalid/{1}", true, refused},
      {"https://example.invalid/{1}", true, garbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    // Emptied for each case, so that the [Update] line found at the end belongs to this one.
    log.clear();
    if (c.fake) UpdateCheck::SetHttpGet([r = c.result](const std::string&, const std::atomic<bool>&) { return r; });
    else UpdateCheck::SetHttpGet(nullptr);
    UpdateCheck::SetAddressTemplate(&c.tmpl);
    UpdateCheck::GetDataUpdateVersion();
    UpdateCheck::WaitForWorker();
    // The worker's result is handled in a frame on the main thread, so waiting for the worker
    // alone would not finish the check.
    Step(2);
    EXPECT_EQ(UpdateCheck::Running(), nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_GE(LogIndex("[Update] | "), 0);
  }
}

}  // namespace

// libcurl itself, against a one-shot server on the loopback address.

namespace {

// Accepts one connection, reads up to the blank line that ends the headers, sends the fixed reply
// and hangs up. If a socket call fails, the constructor stops early with no thread and port 0, so
// a test must check port() before using it.
class OneShotServer {
 public:
  explicit OneShotServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so the system picks a free one, and getsockname then reports which.
    socklen_t len = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 1) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    // Started last, because the thread uses the listening socket at once.
    thread_ = std::thread([this] {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string req;
      char buf[1024];
      // TCP may deliver the headers in several pieces, so reading goes on until their end is seen.
      // A result of 0 means that the client closed, a negative one an error; both end the loop.
      while (req.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.append(buf, static_cast<size_t>(n));
      }
      request_ = req;
      send(c, reply_.data(), reply_.size(), 0);
      close(c);
    });
  }
  ~OneShotServer() {
    // Wakes an accept that is still waiting when no client ever came; without it the join would
    // hang. The descriptor is closed only after the join, so the thread never uses a closed one,
    // and a std::thread destroyed while still joinable would end the program.
    if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) close(fd_);
  }
  int port() const { return port_; }
  // The request line and headers (read after the client finished).
  const std::string& request() const { return request_; }

 private:
  std::string reply_, request_;
  int fd_ = -1, port_ = 0;
  std::thread thread_;
};

TEST(CurlGet, FetchesFromALoopbackServer) {
  const std::string body = R"({"update": {"status": 1, "version": 3}})";
  // Content-Length is taken from the body itself, since a wrong length would make the client cut
  // the body short or report an incomplete transfer.
  OneShotServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  ASSERT_GT(server.port(), 0);
  // Stays false throughout, so neither transfer is cancelled.
  std::atomic<bool> cancel{false};
  HttpResult r = CurlGet("http://127.0.0.1:" + std::to_string(server.port()) + "/v?x=1", cancel);
  EXPECT_FALSE(r.networkError) << r.error;
  EXPECT_FALSE(r.protocolError);
  EXPECT_EQ(r.httpStatus, 200);
  EXPECT_EQ(r.body, body);
  UpdateReply u;
  EXPECT_TRUE(ParseUpdateReply(r.body, &u));
  EXPECT_EQ(u.version, 3);

  HttpResult refused = CurlGet("ftp://127.0.0.1/x", cancel);
  // The refusal shows up as a network error with an empty body, so a caller has nothing to parse.
  EXPECT_TRUE(refused.networkError);
  EXPECT_TRUE(refused.body.empty());
}

}  // namespace
