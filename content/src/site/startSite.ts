import { lockViewportZoom } from './viewport';

/** Home page behaviour; harmless on the game pages. */
export function startSite(doc: Document = document): void {
  lockViewportZoom(doc);
}
