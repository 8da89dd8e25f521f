export const LOCKED_VIEWPORT =
  'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no';

/** Stops pinch and double-tap zoom: the pages lay themselves out for the window. */
export function lockViewportZoom(doc: Document = document): void {
  doc.querySelector('meta[name="viewport"]')?.setAttribute('content', LOCKED_VIEWPORT);
}
