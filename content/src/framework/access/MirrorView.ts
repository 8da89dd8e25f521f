import type { FocusTarget } from '../keys/FocusTarget';
import type { Said, SaidScreen, SaidTarget } from './mirrorModel';

/** What the view asks of the game when a screen reader acts on a mirrored target. */
export interface MirrorActions {
  /** The screen reader's focus came onto the target's element. */
  focused(target: FocusTarget): void;
  /** The screen reader pressed it: a click on it. */
  pressed(target: FocusTarget): void;
}

const ROLE_OF_GROUP = { radio: 'radiogroup', cell: 'grid' } as const;
/** A pointer never reaches the mirror, nor do its events the game's listeners on the window. */
const POINTER_EVENTS = ['mousedown', 'mouseup', 'pointerdown', 'pointerup', 'touchstart', 'touchend'];

/**
 * The page's side of the screen mirror: one visually hidden element beside the canvas, holding
 * a section per screen, its texts as paragraphs (the heading as one), its buttons, options and
 * cards as elements a screen reader focuses and presses, and a polite live region. Elements are
 * kept from step to step by what they stand for, so the one a screen reader is on stays.
 */
export class MirrorView {
  readonly root: HTMLElement;
  private readonly live: HTMLElement;
  private readonly elements = new Map<object | string, HTMLElement>();
  private readonly targetOf = new WeakMap<HTMLElement, FocusTarget>();
  private nextId = 0;

  constructor(
    parent: HTMLElement,
    private readonly actions: MirrorActions,
  ) {
    const doc = parent.ownerDocument;
    this.root = doc.createElement('div');
    this.root.className = 'access';
    this.live = doc.createElement('div');
    this.live.className = 'access__news';
    this.live.setAttribute('aria-live', 'polite');
    this.root.append(this.live);
    for (const type of POINTER_EVENTS) this.root.addEventListener(type, (e) => e.stopPropagation());
    parent.append(this.root);
  }

  /** Shows `screens`, reusing the elements of what is still there. */
  show(screens: readonly SaidScreen[]): void {
    const used = new Set<HTMLElement>();
    const sections = screens.map((screen) => {
      const section = this.element(screen.key, 'section');
      used.add(section);
      arrange(section, this.children(screen, used));
      const heading = screen.items.find((i) => i.kind === 'text' && i.heading);
      const headingElement = heading ? this.elements.get(heading.key) : undefined;
      setAttribute(section, 'aria-labelledby', headingElement ? this.idOf(headingElement) : undefined);
      return section;
    });
    arrange(this.root, [...sections, this.live]);
    for (const [key, element] of this.elements) {
      if (!used.has(element)) {
        element.remove();
        this.elements.delete(key);
      }
    }
  }

  /** Says `text` through the live region; the same words twice in a row are said again. */
  announce(text: string): void {
    this.live.textContent = this.live.textContent === text ? `${text}\u00a0` : text;
  }

  /** The element standing for `target`, if it shows. */
  elementOf(target: FocusTarget): HTMLElement | undefined {
    return this.elements.get(target);
  }

  private children(screen: SaidScreen, used: Set<HTMLElement>): HTMLElement[] {
    const out: HTMLElement[] = [];
    let group: { role: 'radio' | 'cell'; element: HTMLElement; members: SaidTarget[] } | undefined;
    const closeGroup = () => {
      if (group) arrange(group.element, this.groupChildren(screen, group.role, group.members, used));
      group = undefined;
    };
    let lastText: HTMLElement | undefined;
    let groups = 0;
    for (const item of screen.items) {
      if (item.kind === 'target' && item.role !== 'button') {
        if (group?.role !== item.role) {
          closeGroup();
          const element = this.element(`${groups++}:${item.role}`, 'div', screen.key);
          element.setAttribute('role', ROLE_OF_GROUP[item.role]);
          // Options are named by the question before them.
          setAttribute(element, 'aria-labelledby', item.role === 'radio' && lastText ? this.idOf(lastText) : undefined);
          used.add(element);
          out.push(element);
          group = { role: item.role, element, members: [] };
        }
        group.members.push(item);
        continue;
      }
      closeGroup();
      const element = this.itemElement(item);
      used.add(element);
      out.push(element);
      if (item.kind === 'text') lastText = element;
    }
    closeGroup();
    return out;
  }

  /** Options as they are; cards in rows of the grid. */
  private groupChildren(screen: SaidScreen, role: 'radio' | 'cell', members: SaidTarget[], used: Set<HTMLElement>): HTMLElement[] {
    const items = members.map((m) => {
      const element = this.itemElement(m);
      used.add(element);
      return element;
    });
    if (role === 'radio') return items;
    const rows = [...new Set(members.map((m) => m.row))];
    return rows.map((y, r) => {
      const row = this.element(`row:${r}`, 'div', screen.key);
      row.setAttribute('role', 'row');
      used.add(row);
      arrange(
        row,
        items.filter((_, i) => members[i].row === y),
      );
      return row;
    });
  }

  private itemElement(item: Said): HTMLElement {
    if (item.kind === 'text') {
      const element = this.element(item.key, item.heading ? 'h2' : 'p');
      setText(element, item.text);
      return element;
    }
    const element = this.element(item.key, item.role === 'button' ? 'button' : 'div');
    if (!this.targetOf.has(element)) this.bind(element, item.key, item.role);
    setText(element, item.name);
    setAttribute(element, 'aria-disabled', item.disabled ? 'true' : undefined);
    if (item.role === 'radio') setAttribute(element, 'aria-checked', item.checked ? 'true' : 'false');
    return element;
  }

  private bind(element: HTMLElement, target: FocusTarget, role: SaidTarget['role']): void {
    this.targetOf.set(element, target);
    if (role === 'button') (element as HTMLButtonElement).type = 'button';
    else {
      element.setAttribute('role', role === 'cell' ? 'gridcell' : 'radio');
      element.tabIndex = 0;
    }
    element.addEventListener('focus', () => this.actions.focused(target));
    element.addEventListener('click', (event) => {
      event.preventDefault();
      this.actions.pressed(target);
    });
  }

  /**
   * The element kept for `key` (within `scope`, for a group or a row), made with `tag` if it
   * has none or one of another kind (a text that became the heading).
   */
  private element(key: object | string, tag: string, scope?: object): HTMLElement {
    const id = scope ? this.scoped(scope, key as string) : key;
    const kept = this.elements.get(id);
    if (kept && kept.localName === tag) return kept;
    kept?.remove();
    const element = this.root.ownerDocument.createElement(tag);
    this.elements.set(id, element);
    return element;
  }

  private readonly scopes = new WeakMap<object, Map<string, string>>();

  /** One string key per scope and name, so that two screens' groups never share an element. */
  private scoped(scope: object, name: string): string {
    let names = this.scopes.get(scope);
    if (!names) {
      names = new Map();
      this.scopes.set(scope, names);
    }
    let id = names.get(name);
    if (!id) {
      id = `${this.nextId++}:${name}`;
      names.set(name, id);
    }
    return id;
  }

  private idOf(element: HTMLElement): string {
    if (!element.id) element.id = `access-${this.nextId++}`;
    return element.id;
  }
}

/** Puts `children` in `parent` in this order, moving only what is out of place. */
function arrange(parent: HTMLElement, children: readonly HTMLElement[]): void {
  children.forEach((child, i) => {
    if (parent.children[i] !== child) parent.insertBefore(child, parent.children[i] ?? null);
  });
  while (parent.children.length > children.length) parent.lastElementChild?.remove();
}

function setText(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}

function setAttribute(element: HTMLElement, name: string, value: string | undefined): void {
  if (value === undefined) element.removeAttribute(name);
  else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}
