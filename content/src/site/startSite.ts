import { addLeaveButton } from './leaveButton';
import { lockViewportZoom } from './viewport';

/** Home page behaviour; on the game pages only the zoom lock applies. */
export function startSite(doc: Document = document): void {
  lockViewportZoom(doc);
  addLeaveButton(doc);
}
