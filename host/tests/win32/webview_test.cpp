// The WebView2 backend's COM handling, driven through fake WebView2 objects: what the web view
// is told at set-up, and how each of its events reaches the shell and comes back as WebView2
// calls. The shell here is the core's, over a small table; its primitives forward to the web
// view as window `main` does.
#include "webview.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "fake_shell.hpp"
#include "fixture_store.hpp"
#include "page_bridge.hpp"
#include "text.hpp"
#include "webview2_stubs.hpp"

namespace fernway::win32 {
namespace {

const std::string kHomePage = "<!doctype html><title>home</title>";
const std::string kStyle = "body { margin: 0 }";
// A picture's bytes: the PNG signature, then a zero byte and bytes above 0x7f.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\xff\x80rest", 16);

LPWSTR co_string(std::wstring_view text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = L'\0';
  return copy;
}

template <typename Fake, typename... Args>
ComPtr<Fake> make(Args&&... args) {
  ComPtr<Fake> fake;
  fake.Attach(new Fake(std::forward<Args>(args)...));
  return fake;
}

// Records every setting it is given.
class FakeSettings final : public Stub<ICoreWebView2Settings6> {
 public:
  std::map<std::string, BOOL> given;
#define FERNWAY_SETTING(name)                                 \
  HRESULT STDMETHODCALLTYPE put_##name(BOOL value) override { \
    given[#name] = value;                                     \
    return S_OK;                                              \
  }
  FERNWAY_SETTING(IsScriptEnabled)
  FERNWAY_SETTING(IsWebMessageEnabled)
  FERNWAY_SETTING(AreDefaultScriptDialogsEnabled)
  FERNWAY_SETTING(IsStatusBarEnabled)
  FERNWAY_SETTING(AreDevToolsEnabled)
  FERNWAY_SETTING(AreDefaultContextMenusEnabled)
  FERNWAY_SETTING(AreHostObjectsAllowed)
  FERNWAY_SETTING(IsZoomControlEnabled)
  FERNWAY_SETTING(IsBuiltInErrorPageEnabled)
  FERNWAY_SETTING(AreBrowserAcceleratorKeysEnabled)
  FERNWAY_SETTING(IsPasswordAutosaveEnabled)
  FERNWAY_SETTING(IsGeneralAutofillEnabled)
  FERNWAY_SETTING(IsPinchZoomEnabled)
  FERNWAY_SETTING(IsSwipeNavigationEnabled)
#undef FERNWAY_SETTING
};

// The web view: keeps each handler it is given and records what it is asked to do.
class FakeView final : public Stub<ICoreWebView2> {
 public:
  ComPtr<FakeSettings> settings = make<FakeSettings>();
  std::wstring script;
  ComPtr<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler> script_added;
  std::vector<std::pair<std::wstring, COREWEBVIEW2_WEB_RESOURCE_CONTEXT>> filters;
  ComPtr<ICoreWebView2WebResourceRequestedEventHandler> resource_requested;
  ComPtr<ICoreWebView2WebMessageReceivedEventHandler> message_received;
  ComPtr<ICoreWebView2NavigationStartingEventHandler> navigation_starting;
  ComPtr<ICoreWebView2NavigationStartingEventHandler> frame_navigation_starting;
  ComPtr<ICoreWebView2NewWindowRequestedEventHandler> new_window_requested;
  ComPtr<ICoreWebView2ProcessFailedEventHandler> process_failed;
  ComPtr<ICoreWebView2WindowCloseRequestedEventHandler> close_requested;
  std::wstring source = L"http://fernway.localhost/index.html";  // the page shown
  std::vector<std::wstring> navigated;
  std::vector<std::wstring> posted;
  std::vector<std::int64_t> removed;  // tokens

  HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** out) override {
    *out = settings.Get();
    (*out)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(
      LPCWSTR text,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* done) override {
    script = text;
    script_added = done;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  AddWebResourceRequestedFilter(LPCWSTR uri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT context) override {
    filters.emplace_back(uri, context);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
    navigated.emplace_back(uri);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* out) override {
    *out = co_string(source);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE PostWebMessageAsString(LPCWSTR text) override {
    posted.emplace_back(text);
    return S_OK;
  }
#define FERNWAY_EVENT(event, handler, field)                                                      \
  HRESULT STDMETHODCALLTYPE add_##event(handler* given, EventRegistrationToken* token) override { \
    field = given;                                                                                \
    token->value = ++tokens_;                                                                     \
    return S_OK;                                                                                  \
  }                                                                                               \
  HRESULT STDMETHODCALLTYPE remove_##event(EventRegistrationToken token) override {               \
    removed.push_back(token.value);                                                               \
    return S_OK;                                                                                  \
  }
  FERNWAY_EVENT(WebResourceRequested, ICoreWebView2WebResourceRequestedEventHandler,
                resource_requested)
  FERNWAY_EVENT(WebMessageReceived, ICoreWebView2WebMessageReceivedEventHandler, message_received)
  FERNWAY_EVENT(NavigationStarting, ICoreWebView2NavigationStartingEventHandler,
                navigation_starting)
  FERNWAY_EVENT(FrameNavigationStarting, ICoreWebView2NavigationStartingEventHandler,
                frame_navigation_starting)
  FERNWAY_EVENT(NewWindowRequested, ICoreWebView2NewWindowRequestedEventHandler,
                new_window_requested)
  FERNWAY_EVENT(ProcessFailed, ICoreWebView2ProcessFailedEventHandler, process_failed)
  FERNWAY_EVENT(WindowCloseRequested, ICoreWebView2WindowCloseRequestedEventHandler,
                close_requested)
#undef FERNWAY_EVENT

 private:
  std::int64_t tokens_ = 0;
};

class FakeController final : public Stub<ICoreWebView2Controller4> {
 public:
  ComPtr<FakeView> view = make<FakeView>();
  std::vector<BOOL> visible;
  std::optional<BOOL> external_drop;
  std::optional<RECT> bounds;
  bool closed = false;

  HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** out) override {
    view.CopyTo(reinterpret_cast<FakeView**>(out));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL value) override {
    visible.push_back(value);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Bounds(RECT value) override {
    bounds = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE put_AllowExternalDrop(BOOL value) override {
    external_drop = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Close() override {
    closed = true;
    return S_OK;
  }
};

class FakeResponse final : public Stub<ICoreWebView2WebResourceResponse> {
 public:
  ComPtr<IStream> content;
  int status = 0;
  std::wstring reason;
  std::wstring headers;

  std::string body() const {
    std::string bytes;
    char chunk[7];  // small: the stream is read as WebView2 would, in pieces
    ULONG got = 0;
    content->Seek({}, STREAM_SEEK_SET, nullptr);
    while (SUCCEEDED(content->Read(chunk, sizeof chunk, &got)) && got > 0) bytes.append(chunk, got);
    return bytes;
  }
};

class FakeEnvironment final : public Stub<ICoreWebView2Environment> {
 public:
  HRESULT STDMETHODCALLTYPE
  CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason, LPCWSTR headers,
                            ICoreWebView2WebResourceResponse** out) override {
    auto response = make<FakeResponse>();
    response->content = content;
    response->status = status;
    response->reason = reason;
    response->headers = headers;
    *out = response.Detach();
    return S_OK;
  }
};

class FakeRequest final : public Stub<ICoreWebView2WebResourceRequest> {
 public:
  explicit FakeRequest(std::wstring uri) : uri_(std::move(uri)) {}
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* out) override {
    *out = co_string(uri_);
    return S_OK;
  }

 private:
  std::wstring uri_;
};

class FakeResourceArgs final : public Stub<ICoreWebView2WebResourceRequestedEventArgs> {
 public:
  // `readable`: false for a request WebView2 cannot hand over (the handler then fails).
  explicit FakeResourceArgs(std::wstring uri, bool readable = true)
      : request_(make<FakeRequest>(std::move(uri))), readable_(readable) {}
  ComPtr<ICoreWebView2WebResourceResponse> response;

  HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** out) override {
    if (!readable_) return E_UNEXPECTED;
    request_.CopyTo(reinterpret_cast<FakeRequest**>(out));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* given) override {
    response = given;
    return S_OK;
  }

 private:
  ComPtr<FakeRequest> request_;
  bool readable_;
};

class FakeNavigationArgs final : public Stub<ICoreWebView2NavigationStartingEventArgs3> {
 public:
  // `kind`: nothing for a runtime that does not tell it.
  explicit FakeNavigationArgs(std::wstring uri, std::optional<COREWEBVIEW2_NAVIGATION_KIND> kind =
                                                    COREWEBVIEW2_NAVIGATION_KIND_NEW_DOCUMENT)
      : uri_(std::move(uri)), kind_(kind) {}
  std::optional<BOOL> cancel;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!kind_ && (iid == IID_ICoreWebView2NavigationStartingEventArgs3 ||
                   iid == IID_ICoreWebView2NavigationStartingEventArgs2)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return Stub::QueryInterface(iid, object);
  }
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* out) override {
    *out = co_string(uri_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_NavigationKind(COREWEBVIEW2_NAVIGATION_KIND* out) override {
    *out = *kind_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Cancel(BOOL value) override {
    cancel = value;
    return S_OK;
  }

 private:
  std::wstring uri_;
  std::optional<COREWEBVIEW2_NAVIGATION_KIND> kind_;
};

class FakeNewWindowArgs final : public Stub<ICoreWebView2NewWindowRequestedEventArgs> {
 public:
  explicit FakeNewWindowArgs(std::wstring uri) : uri_(std::move(uri)) {}
  std::optional<BOOL> handled;
  bool window_given = false;

  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* out) override {
    *out = co_string(uri_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override {
    handled = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_NewWindow(ICoreWebView2*) override {
    window_given = true;
    return S_OK;
  }

 private:
  std::wstring uri_;
};

class FakeMessageArgs final : public Stub<ICoreWebView2WebMessageReceivedEventArgs> {
 public:
  // `text`: the posted string; nothing when the page posted something else (an object).
  FakeMessageArgs(std::wstring source, std::optional<std::wstring> text)
      : source_(std::move(source)), text_(std::move(text)) {}

  HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* out) override {
    *out = co_string(source_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR* out) override {
    *out = nullptr;
    if (!text_) return E_INVALIDARG;
    *out = co_string(*text_);
    return S_OK;
  }

 private:
  std::wstring source_;
  std::optional<std::wstring> text_;
};

class FakeProcessFailedArgs final : public Stub<ICoreWebView2ProcessFailedEventArgs> {
 public:
  explicit FakeProcessFailedArgs(COREWEBVIEW2_PROCESS_FAILED_KIND kind) : kind_(kind) {}
  HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(COREWEBVIEW2_PROCESS_FAILED_KIND* out) override {
    *out = kind_;
    return S_OK;
  }

 private:
  COREWEBVIEW2_PROCESS_FAILED_KIND kind_;
};

class WebViewCom : public ::testing::Test {
 protected:
  WebViewCom()
      : store_({{"/index.html", kHomePage},
                {"/css/main.css", kStyle},
                {"/assets/picture.png", kPicture}}),
        shell_(store_.store(), testing::FakeShell::Spare::none, kContentOrigin) {
    web_view_ = std::make_unique<WebView>(
        shell_, environment_.Get(), controller_.Get(),
        WebView::Events{
            [this] { shell_.go_home(); }, [this] { events_.push_back("browser exited"); },
            [this](RunFailure failure) { events_.push_back("failed: " + failure.cause); }});
    // Loads go to the web view, as window `main` hands them on.
    shell_.on_load = [this](const std::string& address) { web_view_->navigate(address); };
  }

  FakeView& view() { return *controller_->view.Get(); }

  // The page bridge is in place: the home page loads.
  void bridge_added() { view().script_added->Invoke(S_OK, L"script-1"); }

  testing::FixtureStore store_;
  testing::FakeShell shell_;
  ComPtr<FakeEnvironment> environment_ = make<FakeEnvironment>();
  ComPtr<FakeController> controller_ = make<FakeController>();
  std::unique_ptr<WebView> web_view_;
  std::vector<std::string> events_;  // what the web view told its window
};

TEST_F(WebViewCom, SetsUpAKioskViewAndLoadsHomeOnceTheBridgeIsIn) {
  const std::map<std::string, BOOL> expected = {
      {"IsScriptEnabled", TRUE},
      {"IsWebMessageEnabled", TRUE},
      {"AreDevToolsEnabled", FALSE},
      {"AreDefaultContextMenusEnabled", FALSE},
      {"IsZoomControlEnabled", FALSE},
      {"IsStatusBarEnabled", FALSE},
      {"AreBrowserAcceleratorKeysEnabled", FALSE},
      {"IsPinchZoomEnabled", FALSE},
      {"IsSwipeNavigationEnabled", FALSE},
  };
  EXPECT_EQ(view().settings->given, expected);
  EXPECT_EQ(controller_->external_drop, std::optional<BOOL>(FALSE));
  ASSERT_EQ(view().filters.size(), 1u);
  EXPECT_EQ(view().filters[0].first, L"http://fernway.localhost/*");
  EXPECT_EQ(view().filters[0].second, COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
  // The core's bridge, for this origin, over WebView2's message events.
  EXPECT_EQ(view().script,
            widen(page_bridge_script("http://fernway.localhost", BridgeChannel::message_event)));
  EXPECT_EQ(controller_->visible, std::vector<BOOL>{TRUE});

  EXPECT_TRUE(view().navigated.empty()) << "nothing loads before the bridge is in place";
  bridge_added();
  EXPECT_EQ(view().navigated, std::vector<std::wstring>{L"http://fernway.localhost/index.html"});
  EXPECT_TRUE(events_.empty());
}

TEST_F(WebViewCom, ABridgeThatIsNotAddedIsAFailureNamingItsCode) {
  view().script_added->Invoke(E_ACCESSDENIED, nullptr);
  EXPECT_TRUE(view().navigated.empty());
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_TRUE(events_[0].starts_with("failed: cannot add the page bridge: 0x80070005"))
      << events_[0];
}

TEST_F(WebViewCom, AnswersContentRequestsWithStatusTypeHeadersAndTheExactBytes) {
  const struct {
    const wchar_t* uri;
    const char* type;
    const std::string& body;
  } cases[] = {
      {L"http://fernway.localhost/css/main.css?4b36", "text/css", kStyle},
      {L"http://fernway.localhost/assets/picture.png#top", "image/png", kPicture},
      {L"http://fernway.localhost/", "text/html", kHomePage},
      {L"http://fernway.localhost/no/such/page", "text/html", kHomePage},
  };
  for (const auto& request : cases) {
    SCOPED_TRACE(narrow(request.uri));
    auto args = make<FakeResourceArgs>(request.uri);
    ASSERT_EQ(view().resource_requested->Invoke(&view(), args.Get()), S_OK);
    auto* response = static_cast<FakeResponse*>(args->response.Get());
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->reason, L"OK");
    EXPECT_EQ(narrow(response->headers),
              std::string("Content-Type: ") + request.type +
                  "\r\nAccess-Control-Allow-Origin: http://fernway.localhost");
    EXPECT_EQ(response->body(), request.body);
  }
}

// Unanswered, a request would go on to the network: a fault answers 500 with nothing in it.
TEST_F(WebViewCom, AContentRequestThatCannotBeReadIsAnsweredAServerFault) {
  auto args = make<FakeResourceArgs>(L"http://fernway.localhost/index.html", false);
  ASSERT_EQ(view().resource_requested->Invoke(&view(), args.Get()), S_OK);
  auto* response = static_cast<FakeResponse*>(args->response.Get());
  ASSERT_NE(response, nullptr);
  EXPECT_EQ(response->status, 500);
  EXPECT_EQ(response->body(), "");
}

TEST_F(WebViewCom, CancelsEveryNavigationTheShellRefusesInThePageAndInItsFrames) {
  constexpr auto back_or_forward = COREWEBVIEW2_NAVIGATION_KIND_BACK_OR_FORWARD;
  const std::wstring home = L"http://fernway.localhost/index.html";
  const std::wstring game = L"http://fernway.localhost/catch.html";
  const struct {
    std::wstring uri;
    bool cancelled;
    std::optional<COREWEBVIEW2_NAVIGATION_KIND> kind = COREWEBVIEW2_NAVIGATION_KIND_NEW_DOCUMENT;
    std::wstring shown = L"http://fernway.localhost/index.html";
  } cases[] = {
      {L"http://fernway.localhost/sort.html", false},
      {L"http://fernway.localhost/", false},
      {L"https://example.org/", true},
      {L"file:///C:/Users/player/picture.png", true},  // a dropped file
      {L"http://fernway.localhost.example.org/", true},
      {L"about:blank", true},
      // A game leaves for home by its own link, and reloads stay.
      {home, false, COREWEBVIEW2_NAVIGATION_KIND_NEW_DOCUMENT, game},
      {game, false, COREWEBVIEW2_NAVIGATION_KIND_RELOAD, game},
      // Back (the mouse's thumb button, Alt+Left, history.back()) and forward: never, least of
      // all out of a game midway.
      {home, true, back_or_forward, game},
      {game, true, back_or_forward, home},
      {L"http://fernway.localhost/flip.html", true, back_or_forward, game},
      // A runtime that does not tell the kind: taken as the link it may be.
      {home, false, std::nullopt, game},
  };
  for (auto handler : {&FakeView::navigation_starting, &FakeView::frame_navigation_starting}) {
    for (const auto& navigation : cases) {
      SCOPED_TRACE(narrow(navigation.uri) + " from " + narrow(navigation.shown) + " kind " +
                   (navigation.kind ? std::to_string(*navigation.kind) : "unknown"));
      view().source = navigation.shown;
      auto args = make<FakeNavigationArgs>(navigation.uri, navigation.kind);
      ASSERT_EQ((view().*handler)->Invoke(&view(), args.Get()), S_OK);
      EXPECT_EQ(args->cancel, navigation.cancelled ? std::optional<BOOL>(TRUE) : std::nullopt);
    }
  }
}

TEST_F(WebViewCom, RefusesEveryNewWindowWithoutOpeningOne) {
  for (const wchar_t* uri : {L"http://fernway.localhost/index.html", L"https://example.org/"}) {
    auto args = make<FakeNewWindowArgs>(uri);
    ASSERT_EQ(view().new_window_requested->Invoke(&view(), args.Get()), S_OK);
    EXPECT_EQ(args->handled, std::optional<BOOL>(TRUE)) << narrow(uri);
    EXPECT_FALSE(args->window_given) << narrow(uri);
  }
}

TEST_F(WebViewCom, AnswersPageMessagesThroughTheRouterUnderTheirNumber) {
  const std::wstring home = L"http://fernway.localhost/index.html";
  struct Answer {
    int id;
    bool ok;
    std::optional<nlohmann::json> payload;  // a refusal's reason is the router's to word
  };
  const struct {
    std::wstring source;
    std::optional<std::wstring> text;  // none: the page posted an object, not a string
    std::optional<Answer> answer;      // none: no envelope of the bridge, so no answer
  } cases[] = {
      {home, LR"({"id":7,"command":"window.title","args":{}})",
       Answer{7, true, FERNWAY_PRODUCT_NAME}},
      {home, LR"({"id":8,"command":"window.innerSize"})",
       Answer{8, true, nlohmann::json{{"height", 940}, {"width", 1920}}}},
      // Refused by the router: a command no page may call, a caller of another origin.
      {home, LR"({"id":9,"command":"window.setSize","args":{}})", Answer{9, false, std::nullopt}},
      {L"https://example.org/", LR"({"id":10,"command":"app.info"})",
       Answer{10, false, std::nullopt}},
      {home, LR"(not json)", std::nullopt},
      {home, LR"({"id":-1,"command":"app.info"})", std::nullopt},
      {home, LR"({"command":"app.info"})", std::nullopt},
      {home, std::nullopt, std::nullopt},
  };
  for (const auto& message : cases) {
    SCOPED_TRACE(narrow(message.text.value_or(L"(an object)")));
    view().posted.clear();
    auto args = make<FakeMessageArgs>(message.source, message.text);
    ASSERT_EQ(view().message_received->Invoke(&view(), args.Get()), S_OK);
    if (!message.answer) {
      EXPECT_TRUE(view().posted.empty());
      continue;
    }
    ASSERT_EQ(view().posted.size(), 1u);
    const auto posted = nlohmann::json::parse(narrow(view().posted[0]));
    EXPECT_EQ(posted["id"], message.answer->id);
    EXPECT_EQ(posted["ok"], message.answer->ok);
    if (message.answer->payload) {
      EXPECT_EQ(posted["payload"], *message.answer->payload);
    }
  }
  EXPECT_TRUE(shell_.window_calls().empty());
}

TEST_F(WebViewCom, ThePagesCloseRequestAndWindowCloseAnswerThenClose) {
  auto args =
      make<FakeMessageArgs>(L"http://fernway.localhost/index.html",
                            LR"({"id":3,"command":"window.close","args":{"label":"main"}})");
  ASSERT_EQ(view().message_received->Invoke(&view(), args.Get()), S_OK);
  ASSERT_EQ(view().posted.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(narrow(view().posted[0]))["ok"], true);
  EXPECT_EQ(shell_.window_calls(), std::vector<std::string>{"close"});

  ASSERT_EQ(view().close_requested->Invoke(&view(), nullptr), S_OK);
  EXPECT_EQ(shell_.window_calls(), (std::vector<std::string>{"close", "close"}));
}

TEST_F(WebViewCom, AFailedPageProcessReloadsHomeThenShowsTheCrashPage) {
  auto fail = [this](COREWEBVIEW2_PROCESS_FAILED_KIND kind) {
    auto args = make<FakeProcessFailedArgs>(kind);
    ASSERT_EQ(view().process_failed->Invoke(&view(), args.Get()), S_OK);
  };
  // A helper process: WebView2 replaces it by itself.
  fail(COREWEBVIEW2_PROCESS_FAILED_KIND_GPU_PROCESS_EXITED);
  EXPECT_TRUE(view().navigated.empty());

  fail(COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED);
  EXPECT_EQ(view().navigated, std::vector<std::wstring>{L"http://fernway.localhost/index.html"});
  EXPECT_TRUE(shell_.window_calls().empty());

  // A page that does not answer for a moment is no crash (a spell of them is, in the core).
  fail(COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_UNRESPONSIVE);
  EXPECT_EQ(view().navigated.size(), 1u);
  EXPECT_TRUE(shell_.window_calls().empty());

  // Again at once: the home page would only bring the fault back.
  fail(COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED);
  EXPECT_EQ(view().navigated.size(), 1u);
  EXPECT_EQ(shell_.window_calls(),
            std::vector<std::string>{"crash page 畫面暫時無法顯示 / 重新載入"});

  // The browser process: the window is told, to make the web view again.
  EXPECT_TRUE(events_.empty());
  fail(COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED);
  EXPECT_EQ(events_, std::vector<std::string>{"browser exited"});
}

TEST_F(WebViewCom, LetsGoOfEveryHandlerAndClosesTheController) {
  web_view_.reset();
  EXPECT_EQ(view().removed, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(controller_->closed);
}

}  // namespace
}  // namespace fernway::win32
