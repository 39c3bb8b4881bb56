/*
 * Runs one HTTP GET through libcurl's multi interface so that a frame loop can drive it without
 * blocking. The constructor sets up the handles, each Poll moves the transfer on, Receive collects
 * the body as it arrives, and Finish turns the end result into the HttpResponse. Handles that
 * cannot be created or joined also go through Finish, so the caller learns of it from the first
 * Poll. Response has its final content once Poll has returned true.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

// If the setup throws, call_once leaves the flag unset, so the next transfer tries again.
void InitializeOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("the HTTP client cannot be initialised");
        }
    });
}

}

struct HttpTransfer::State {
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    bool done = false;
    HttpResponse response;

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto& state = *static_cast<State*>(user);
        const std::size_t bytes = size * count;
        // With a limit of 10 and 8 bytes held, 2 more are kept and 3 more abort.
        if (state.response.body.size() + bytes > state.maxBodyBytes) {
            state.tooLarge = true;
            // Any count but the one given aborts the transfer.
            return bytes == 0 ? 1 : 0;
        }
        state.response.body.append(data, bytes);
        return bytes;
    }

    void Finish(CURLcode result)
    {
        done = true;
        // tooLarge has to be looked at first: the abort from Receive arrives as a write error,
        // which would otherwise be reported as Failed.
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.outcome = HttpResponse::Outcome::TooLarge;
            response.body.clear();
            return;
        }
        if (result != CURLE_OK) {
            response.outcome = HttpResponse::Outcome::Failed;
            response.error = curl_easy_strerror(result);
            response.body.clear();
            return;
        }
        response.outcome = HttpResponse::Outcome::Received;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        // The string belongs to the easy handle and goes with it, hence the copy.
        if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
            response.redirectUrl = location;
        }
    }
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : _state(std::make_unique<State>())
{
    InitializeOnce();
    State& state = *_state;
    state.maxBodyBytes = request.maxBodyBytes;
    state.easy = curl_easy_init();
    state.multi = curl_multi_init();
    // Finish marks the transfer done, so Poll does not touch a missing handle; the destructor
    // frees whichever one was made.
    if (state.easy == nullptr || state.multi == nullptr) {
        state.Finish(CURLE_FAILED_INIT);
        return;
    }
    CURL* easy = state.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.allowPlainHttp ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // Lets libcurl refuse a body by its declared length; Receive also counts the bytes that
    // arrive, for a body that declares none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    if (curl_multi_add_handle(state.multi, easy) != CURLM_OK) {
        state.Finish(CURLE_FAILED_INIT);
    }
}

HttpTransfer::~HttpTransfer()
{
    // libcurl wants this order: take the easy handle out of the multi handle, clean it up, then
    // clean up the multi handle.
    if (_state->multi != nullptr && _state->easy != nullptr) {
        curl_multi_remove_handle(_state->multi, _state->easy);
    }
    if (_state->easy != nullptr) {
        curl_easy_cleanup(_state->easy);
    }
    if (_state->multi != nullptr) {
        curl_multi_cleanup(_state->multi);
    }
}

bool HttpTransfer::Poll()
{
    State& state = *_state;
    if (state.done) {
        return true;
    }
    int running = 0;
    if (curl_multi_perform(state.multi, &running) != CURLM_OK) {
        state.Finish(CURLE_FAILED_INIT);
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == state.easy) {
            state.Finish(message->data.result);
        }
    }
    return state.done;
}

HttpResponse& HttpTransfer::Response() { return _state->response; }

Task<HttpResponse> HttpTransfer::Get(HttpRequest request)
{
    // The lambda below shares ownership, so the transfer lives as long as either the wait or this
    // coroutine needs it.
    auto transfer = std::make_shared<HttpTransfer>(request);
    // A named wait: the compiler mishandles a temporary holding a lambda in a co_await expression.
    auto ended = WaitUntil([transfer] { return transfer->Poll(); });
    co_await ended;
    co_return std::move(transfer->Response());
}

}
