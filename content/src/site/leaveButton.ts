import { requestWindowClose } from './shellBridge';

export const LEAVE_LABEL = '離開遊戲';
/** The one window of the program; closing it ends the program. */
const MAIN_WINDOW = 'main';

/** Appends the leave button to the home page's menu panel; other pages have no `.page`. */
export function addLeaveButton(doc: Document = document): HTMLElement | null {
  const page = doc.querySelector('.page');
  if (!page) return null;
  const button = doc.createElement('div');
  button.className = 'btn btn--primary';
  button.textContent = LEAVE_LABEL;
  // Reached with Tab after the cards and pressed as a button is: Enter as it goes down, Space
  // as it comes up.
  button.tabIndex = 0;
  button.setAttribute('role', 'button');
  button.addEventListener('click', () => {
    const win = doc.defaultView;
    if (win) requestWindowClose(win, MAIN_WINDOW);
  });
  button.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    // Space would scroll the page.
    event.preventDefault();
    if (event.key === 'Enter' && !event.repeat) button.click();
  });
  button.addEventListener('keyup', (event) => {
    if (event.key === ' ') button.click();
  });
  page.appendChild(button);
  return button;
}
