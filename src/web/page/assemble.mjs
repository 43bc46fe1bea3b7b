// Puts the page together from its parts and the compiled binding, twice:
// a site (index.html and the files it loads) and one self-contained file
// that works opened from disk. Each says in a Content-Security-Policy that
// it loads nothing but its own parts and connects to nothing.
//
// The site can be installed as an app: a manifest with the icon at the
// sizes browsers ask for, and a service worker that keeps every file of
// the site in a cache named after the build's content, so that the page
// opens with no network once visited and a new build replaces the cache.
// Every path is relative: any static host serves the folder as it is.
//
//   node assemble.mjs PAGE_DIR BINDING_DIR SITE_DIR SINGLE_FILE

import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {minify} from 'terser';

const [pageDir, bindingDir, siteDir, singleFile] = process.argv.slice(2);
const read = (dir, name) => readFileSync(join(dir, name), 'utf8');
const html = read(pageDir, 'index.html');
const css = read(pageDir, 'page.css');
// The page's script as it is served: without its comments and with short
// names (terser, pinned by the lock file), the same code in fewer bytes.
const page = (await minify(read(pageDir, 'page.js'), {module: true})).code;
const assetsDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'assets');

function policy(sources) {
  return `<meta http-equiv="Content-Security-Policy" content="${sources.join('; ')}">`;
}
function fill(parts) {
  // Replaced by functions, so that a $ in the scripts stays as it is.
  return html.replace('<!--CSP-->', () => parts.csp)
      .replace('<!--APP-->', () => parts.app)
      .replace('<!--STYLE-->', () => parts.style)
      .replace('<!--SCRIPTS-->', () => parts.scripts);
}

// The site: every part a file of its own, from the same origin.
mkdirSync(siteDir, {recursive: true});
copyFileSync(join(pageDir, 'page.css'), join(siteDir, 'page.css'));
writeFileSync(join(siteDir, 'page.js'), page);
for (const name of ['tavirn.js', 'tavirn.wasm']) {
  copyFileSync(join(bindingDir, name), join(siteDir, name));
}
const icons = [192, 512].map((size) => ({src: `icon-${size}.png`, sizes: `${size}x${size}`,
                                        type: 'image/png'}));
for (const icon of icons) {
  copyFileSync(join(assetsDir, `tavirn-${icon.sizes.split('x')[0]}.png`), join(siteDir, icon.src));
}
// The icon's grey, for the browser's title bar.
const themeColour = '#545866';
writeFileSync(join(siteDir, 'manifest.webmanifest'), JSON.stringify({
  name: 'Tavirn',
  short_name: 'Tavirn',
  description: 'Changes the three starting Pokémon of Gold, Silver and Crystal images, ' +
      'on this device alone.',
  icons,
  theme_color: themeColour,
  background_color: '#ffffff',
  display: 'standalone',
  start_url: './',
  scope: './',
}, null, 2) + '\n');
writeFileSync(join(siteDir, 'index.html'), fill({
  csp: policy([
    "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'",
    "connect-src 'self'", "img-src 'self' data:", "worker-src 'self'", "manifest-src 'self'",
    "base-uri 'none'", "form-action 'none'",
  ]),
  app: `<link rel="icon" href="${icons[0].src}">\n<link rel="manifest" href="manifest.webmanifest">` +
      `\n<meta name="theme-color" content="${themeColour}">`,
  style: '<link rel="stylesheet" href="page.css">',
  scripts: '<script src="tavirn.js"></script>\n<script type="module" src="page.js"></script>',
}));

// The worker, last, since its cache is named after every other file's bytes.
const cached = ['index.html', 'page.css', 'page.js', 'tavirn.js', 'tavirn.wasm',
                'manifest.webmanifest', ...icons.map((icon) => icon.src)];
const content = createHash('sha256');
for (const name of cached) content.update(name).update('\0').update(readFileSync(join(siteDir, name)));
const worker = read(pageDir, 'worker.js')
    .replace("'CACHE_NAME'", () => JSON.stringify(`tavirn-${content.digest('hex').slice(0, 16)}`))
    .replace("'CACHED_FILES'", () => JSON.stringify(['./', ...cached]));
writeFileSync(join(siteDir, 'worker.js'), worker);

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
  // Opened from disk, a page can have no worker, so it offers no app.
  app: '<link rel="icon" href="data:,">',
  style: `<style>${css}</style>`,
  scripts: `<script>${bindingScript}</script>\n<script type="module">${pageScript}</script>`,
}));
