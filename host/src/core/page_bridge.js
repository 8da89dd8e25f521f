// window.shell.invoke(command, args): a Promise answered by the shell. Each request goes out as
// the JSON text {id, command, args}, and its answer comes back as {id, ok, payload}: the result,
// or the reason for a refusal. Only the content
// origin's top frame gets the bridge. The program fills in the last line: the content origin,
// the page commands' names, how its web view carries the texts, and the WebKit handler's name.
((origin, commands, channel, handler) => {
  'use strict';
  if (window.shell || window !== window.top || location.origin !== origin) return;
  const pending = new Map();
  let next = 0;
  const settle = (data) => {
    let answer = data;
    if (typeof data === 'string') {
      try {
        answer = JSON.parse(data);
      } catch {
        return;
      }
    }
    const request = pending.get(answer?.id);
    if (!request) return;
    pending.delete(answer.id);
    if (answer.ok) {
      request.resolve(answer.payload);
    } else {
      request.reject(new Error(String(answer.payload)));
    }
  };
  const channels = {
    // WebKit's script message handler: postMessage's Promise brings the answer.
    'promise-reply': () => {
      const messages = window.webkit.messageHandlers[handler];
      return (text) => messages.postMessage(text).then(settle);
    },
    // WebView2: answers arrive as message events.
    'message-event': () => {
      const webview = window.chrome.webview;
      webview.addEventListener('message', (event) => settle(event.data));
      return (text) => webview.postMessage(text);
    },
  };
  const send = channels[channel]();
  const invoke = (command, args = {}) => {
    const id = next;
    let text;
    try {
      text = JSON.stringify({ id, command, args });
    } catch (error) {
      return Promise.reject(new TypeError(`shell: arguments are not JSON: ${error}`));
    }
    next += 1;
    return new Promise((resolve, reject) => {
      pending.set(id, { resolve, reject });
      // A channel that fails to carry the request answers for it.
      const fail = (reason) => {
        if (pending.delete(id)) reject(new Error(String(reason?.message ?? reason)));
      };
      try {
        Promise.resolve(send(text)).catch(fail);
      } catch (reason) {
        fail(reason);
      }
    });
  };
  Object.defineProperty(window, 'shell', {
    value: Object.freeze({ invoke, commands: Object.freeze([...commands]) }),
  });
})(ORIGIN, COMMANDS, CHANNEL, HANDLER);
