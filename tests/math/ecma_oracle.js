'use strict';
// The oracle of ecma_oracle_test.cpp: JavaScript's own conversions of the
// values and texts the test wrote.
//   node ecma_oracle.js VALUES TEXTS OUT
// VALUES: one double a line, its 64 bits as 16 hex digits. For each, OUT gets
//   bits \t String(x) \t bits of Math.round(x) \t x|0 \t x.toFixed(0) ... x.toFixed(8)
// TEXTS: one text a line, "t" and the hex of its UTF-8 bytes. For each, OUT
//   gets the same line \t bits of Number(text).
const fs = require('fs');

const [valuesPath, textsPath, outPath] = process.argv.slice(2);
const f64 = new Float64Array(1);
const u64 = new BigUint64Array(f64.buffer);
const fromBits = (hex) => { u64[0] = BigInt('0x' + hex); return f64[0]; };
const toBits = (x) => { f64[0] = x; return u64[0].toString(16).padStart(16, '0'); };

const out = fs.openSync(outPath, 'w');
let pending = [];
const emit = (line) => {
  pending.push(line);
  if (pending.length >= 4096) {
    fs.writeSync(out, pending.join(''));
    pending = [];
  }
};

for (const line of fs.readFileSync(valuesPath, 'latin1').split('\n')) {
  if (line === '') continue;
  const x = fromBits(line);
  const fields = [line, String(x), toBits(Math.round(x)), String(x | 0)];
  for (let digits = 0; digits <= 8; ++digits) fields.push(x.toFixed(digits));
  emit(fields.join('\t') + '\n');
}
for (const line of fs.readFileSync(textsPath, 'latin1').split('\n')) {
  if (line === '') continue;
  const text = Buffer.from(line.slice(1), 'hex').toString('utf8');
  emit(line + '\t' + toBits(Number(text)) + '\n');
}
fs.writeSync(out, pending.join(''));
fs.closeSync(out);
