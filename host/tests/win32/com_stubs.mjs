// Test tool: writes, for each COM interface named, a class `Stub<Interface>` that implements it
// whole: reference counting, QueryInterface for the interface and its bases, and every other
// method answering E_NOTIMPL. Fakes in the tests derive from these and override only what the
// code under test calls, so a call nobody expected fails instead of not compiling.
//
//   node com_stubs.mjs WebView2.h OUTPUT.hpp INTERFACE...
import { readFileSync, writeFileSync } from 'node:fs';

const [header, output, ...wanted] = process.argv.slice(2);
const source = readFileSync(header, 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');

// The C++ declarations MIDL writes: MIDL_INTERFACE("iid") Name : public Base { public: ... };
const interfaces = new Map();
const block = /MIDL_INTERFACE\("[^"]+"\)\s*(\w+)\s*:\s*public\s+(\w+)\s*\{\s*public:([\s\S]*?)\};/g;
for (const [, name, base, body] of source.matchAll(block)) {
  const methods = body.split(';')
    .map((m) => m.replace(/\s+/g, ' ').trim())
    .filter((m) => m.startsWith('virtual ') && m.endsWith('= 0'))
    .map((m) => m.slice('virtual '.length, -'= 0'.length).trim());
  interfaces.set(name, { base, methods });
}

function chain(name) {
  const found = [];
  for (let at = name; at !== 'IUnknown'; at = interfaces.get(at).base) {
    if (!interfaces.has(at)) throw new Error(`${header} declares no interface ${at}`);
    found.push(at);
  }
  return found;
}

let text = `// Written by com_stubs.mjs from ${header.split('/').pop()}; do not edit.
#pragma once

#include <windows.h>

#include <WebView2.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

template <typename Interface>
class Stub;
`;
for (const name of wanted) {
  const all = chain(name);
  const iids = ['IID_IUnknown', ...all.map((i) => `IID_${i}`)].map((iid) => `iid == ${iid}`);
  text += `
template <>
class Stub<${name}> : public ${name} {
 public:
  virtual ~Stub() = default;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (${iids.join(' || ')}) {
      *object = static_cast<${name}*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
`;
  for (const iface of [...all].reverse()) {
    for (const method of interfaces.get(iface).methods) {
      text += `  ${method} override { return E_NOTIMPL; }\n`;
    }
  }
  text += ` private:
  ULONG references_ = 1;
};
`;
}
text += '\n#pragma GCC diagnostic pop\n';
writeFileSync(output, text);
