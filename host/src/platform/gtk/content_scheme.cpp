#include "content_scheme.hpp"

#include <libsoup/soup.h>

#include <memory>
#include <string>

#include "gobject_ptr.hpp"

namespace fernway::gtk {
namespace {

void finish_not_found(WebKitURISchemeRequest* request) {
  GErrorPtr error{g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such content")};
  webkit_uri_scheme_request_finish_error(request, error.get());
}

// Answers on the main thread, which owns the request; the largest entry (js/vendors.js) takes
// about 5 ms to decode.
void answer(WebKitURISchemeRequest* request, gpointer data) {
  const Shell* shell = (*static_cast<const ShellLookup*>(data))();
  if (shell == nullptr) {
    finish_not_found(request);
    return;
  }
  ContentAnswer answer = shell->answer_content(webkit_uri_scheme_request_get_uri(request));
  // WebKit shows its own error page for a failed request; a body-less 404 would be blank.
  if (answer.status != 200) {
    finish_not_found(request);
    return;
  }

  // The body moves into the stream; its buffer is freed once WebKit has read it.
  auto body = std::make_unique<Bytes>(std::move(answer.body));
  const gsize size = body->size();
  GBytesPtr bytes{g_bytes_new_with_free_func(
      body->data(), size, [](gpointer p) { std::unique_ptr<Bytes>(static_cast<Bytes*>(p)); },
      body.get())};
  body.release();
  GObjectPtr<GInputStream> stream{g_memory_input_stream_new_from_bytes(bytes.get())};
  GObjectPtr<WebKitURISchemeResponse> response{
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size))};

  webkit_uri_scheme_response_set_status(response.get(), answer.status, answer.reason.c_str());
  webkit_uri_scheme_response_set_content_type(response.get(), answer.content_type.c_str());
  BoxedPtr<SoupMessageHeaders, soup_message_headers_unref> headers{
      soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE)};
  // Content-Type goes into the headers too, or page scripts cannot read it.
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers.get(), name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers.release());  // takes it
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void register_content_scheme(WebKitWebContext* context, ShellLookup shell) {
  // Not registered as "local": that would break same-origin XHR and fetch.
  webkit_web_context_register_uri_scheme(
      context, std::string(kContentScheme).c_str(), answer, new ShellLookup(std::move(shell)),
      [](gpointer data) { delete static_cast<ShellLookup*>(data); });
}

}  // namespace fernway::gtk
