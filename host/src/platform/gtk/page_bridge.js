// window.shell.invoke(command, args): a Promise answered by the shell's request router.
(() => {
  'use strict';
  if (window.shell) return;
  const channel = window.webkit.messageHandlers.shell;
  const invoke = (command, args = {}) => {
    let message;
    try {
      message = JSON.stringify({ command, args });
    } catch (error) {
      return Promise.reject(new TypeError(`shell: arguments are not JSON: ${error}`));
    }
    return channel.postMessage(message).then(
      (reply) => JSON.parse(reply),
      (reason) => Promise.reject(new Error(String(reason?.message ?? reason))),
    );
  };
  Object.defineProperty(window, 'shell', { value: Object.freeze({ invoke }) });
})();
