// The accessibility tree of a page as Chromium hands it to a screen reader (CDP's
// Accessibility.getFullAXTree), as lines "role name [states]" indented by depth.

const QUIET_ROLES = new Set(['none', 'generic', 'InlineTextBox', 'LineBreak', 'ignored']);

/** Every node a screen reader meets, in tree order: { role, name, depth, properties }; text as role "StaticText". */
export async function readAxTree(page) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const root = nodes.find((n) => !n.parentId);
    const out = [];
    const walk = (node, depth) => {
      const role = node.role?.value ?? '';
      // A button's or an option's text is its name already.
      const named = role === 'StaticText' && out.at(-1)?.name === node.name?.value && out.at(-1)?.depth === depth - 1;
      const shown = !node.ignored && !QUIET_ROLES.has(role) && !named;
      if (shown) {
        const properties = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value?.value]));
        out.push({ role, name: node.name?.value ?? '', depth, properties });
      }
      for (const id of node.childIds ?? []) {
        const child = byId.get(id);
        if (child) walk(child, shown ? depth + 1 : depth);
      }
    };
    walk(root, 0);
    return out;
  } finally {
    await cdp.detach();
  }
}

/** The tree as text, one node a line, with the states a screen reader says. */
export function axLines(nodes) {
  const STATES = ['focused', 'checked', 'disabled', 'live'];
  return nodes.map((n) => {
    const states = STATES.filter((s) => n.properties[s] !== undefined && n.properties[s] !== false).map((s) =>
      n.properties[s] === true ? s : `${s}=${n.properties[s]}`,
    );
    return `${'  '.repeat(n.depth)}${n.role}${n.name ? ` "${n.name}"` : ''}${states.length ? ` [${states.join(', ')}]` : ''}`;
  });
}
