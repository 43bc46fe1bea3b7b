// Puts the page together from its parts and the compiled binding, twice:
// a site (index.html and the files it loads) and one self-contained file
// that works opened from disk. Each says in a Content-Security-Policy that
// it loads nothing but its own parts and connects to nothing.
//
//   node assemble.mjs PAGE_DIR BINDING_DIR SITE_DIR SINGLE_FILE

import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [pageDir, bindingDir, siteDir, singleFile] = process.argv.slice(2);
const read = (dir, name) => readFileSync(join(dir, name), 'utf8');
const html = read(pageDir, 'index.html');
const css = read(pageDir, 'page.css');
const page = read(pageDir, 'page.js');

function policy(sources) {
  return `<meta http-equiv="Content-Security-Policy" content="${sources.join('; ')}">`;
}
function fill(parts) {
  // Replaced by functions, so that a $ in the scripts stays as it is.
  return html.replace('<!--CSP-->', () => parts.csp)
      .replace('<!--STYLE-->', () => parts.style)
      .replace('<!--SCRIPTS-->', () => parts.scripts);
}

// The site: every part a file of its own, from the same origin.
mkdirSync(siteDir, {recursive: true});
for (const name of ['page.css', 'page.js']) copyFileSync(join(pageDir, name), join(siteDir, name));
for (const name of ['tavirn.js', 'tavirn.wasm']) {
  copyFileSync(join(bindingDir, name), join(siteDir, name));
}
writeFileSync(join(siteDir, 'index.html'), fill({
  csp: policy([
    "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'",
    "connect-src 'self'", "img-src 'self' data:", "base-uri 'none'", "form-action 'none'",
  ]),
  style: '<link rel="stylesheet" href="page.css">',
  scripts: '<script src="tavirn.js"></script>\n<script type="module" src="page.js"></script>',
}));

// One file: the style and the scripts inside it, the WebAssembly inside the
// binding's script; each allowed by its hash, nothing else at all.
const binding = read(bindingDir, 'tavirn-single.js');
const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const safe = (text) => text.replaceAll('</script', '<\\/script');
const bindingScript = safe(binding);
const pageScript = safe(page);
writeFileSync(singleFile, fill({
  csp: policy([
    "default-src 'none'",
    `script-src ${hash(bindingScript)} ${hash(pageScript)} 'wasm-unsafe-eval'`,
    `style-src ${hash(css)}`, "img-src data:", "base-uri 'none'", "form-action 'none'",
  ]),
  style: `<style>${css}</style>`,
  scripts: `<script>${bindingScript}</script>\n<script type="module">${pageScript}</script>`,
}));
