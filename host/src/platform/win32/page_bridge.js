// window.shell.invoke(command, args): a Promise answered by the shell's request router.
// WebView2's page messages carry no reply, so each request goes out numbered, in an envelope
// {id, message}, and its answer comes back as a message {id, ok, payload}. Only the content
// origin's top frame gets the bridge; ORIGIN is filled in by the program.
((origin) => {
  'use strict';
  if (window.shell || window !== window.top || location.origin !== origin) return;
  const channel = window.chrome.webview;
  const pending = new Map();
  let next = 0;
  channel.addEventListener('message', (event) => {
    const answer = event.data;
    const settle = pending.get(answer?.id);
    if (!settle) return;
    pending.delete(answer.id);
    if (answer.ok) {
      settle.resolve(JSON.parse(answer.payload));
    } else {
      settle.reject(new Error(String(answer.payload)));
    }
  });
  const invoke = (command, args = {}) => {
    let message;
    try {
      message = JSON.stringify({ command, args });
    } catch (error) {
      return Promise.reject(new TypeError(`shell: arguments are not JSON: ${error}`));
    }
    const id = next++;
    return new Promise((resolve, reject) => {
      pending.set(id, { resolve, reject });
      channel.postMessage(JSON.stringify({ id, message }));
    });
  };
  Object.defineProperty(window, 'shell', { value: Object.freeze({ invoke }) });
})(ORIGIN);
