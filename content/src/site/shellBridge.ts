/** The page-side interface that the program's window shell injects; absent in a plain browser. */
export interface ShellBridge {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    shell?: ShellBridge;
  }
}

/**
 * Asks the shell to close window `label`. Fire and forget: the page neither waits for the
 * answer nor tells the visitor about a refusal, and without a shell nothing happens.
 */
export function requestWindowClose(win: Window, label: string): void {
  const shell = win.shell;
  if (!shell || typeof shell.invoke !== 'function') return;
  try {
    Promise.resolve(shell.invoke('window.close', { label })).catch(() => {});
  } catch {
    // A bridge that throws instead of rejecting is just as much a refusal.
  }
}
