#!/usr/bin/env python3
# Verifies the checksum section ("#CheckSum") at the end of a measurement's
# text file (level log, report): the section's cipher text against the
# file's bytes and the serial number in its device row, with the keys of the
# instrument's protected settings file ($ZEL_ROOT/root/ZelProtected.conf on
# a PC run). Standard library and the openssl command only.
#
#   zel-verify-checksum.py <text file> <protected settings file>
#
# Prints "OK" and exits 0 when the file verifies, "FAIL <why>" and 1 when not;
# one line and exit status 2 when it cannot check (a file missing or
# unreadable, no keys).
import base64, csv, hashlib, hmac, io, re, struct, subprocess, sys, zlib

KEYS = ('text_checksum_key_secret', 'text_checksum_iv')

def cannot(why):
    print('zel-verify-checksum:', why, file=sys.stderr)
    sys.exit(2)

if len(sys.argv) != 3:
    cannot('usage: zel-verify-checksum.py <text file> <protected settings file>')
path, conf = sys.argv[1], sys.argv[2]
try:
    data = open(path, 'rb').read()
except OSError as e:
    cannot('cannot read %s: %s' % (path, e.strerror))
settings = {}
try:
    lines = open(conf).read().splitlines()
except OSError as e:
    # A root without the file wrote with the keys the program ships with,
    # which only the instrument knows; scripts/run.sh lays one in every root.
    cannot('cannot read the key file %s (%s): it must hold "%s = <64 hex digits>" and "%s = <32 hex digits>", '
           'the keys the measurement was written with (scripts/run.sh makes one in its root)'
           % (conf, e.strerror, KEYS[0], KEYS[1]))
for line in lines:
    line = line.strip()
    if line and not line.startswith('#') and '=' in line:
        k, v = line.split('=', 1)
        try:
            settings[k.strip()] = bytes.fromhex(v.strip())
        except ValueError:
            pass
missing = [k for k, n in zip(KEYS, (32, 16)) if len(settings.get(k, b'')) != n]
if missing:
    cannot('the key file %s has no valid %s' % (conf, ' and no valid '.join(missing)))
secret, iv = settings[KEYS[0]], settings[KEYS[1]]

def fail(why):
    print('FAIL', why)
    sys.exit(1)

marker = b'\r\n\r\n#CheckSum\r\n\t'
at = data.rfind(marker)
if at < 0: fail('no checksum section')
body, text = data[:at + 4], data[at + len(marker):]
if len(text) != 217 or not text.endswith(b'==\n') or text.endswith(b'\r\n'): fail('section line %r' % text[-8:])
lines = data[:at + len(marker) - 1].split(b'\n')
if any(not l.endswith(b'\r') for l in lines[:-1]): fail('a line without CR LF')
rows = list(csv.reader(io.StringIO(data.decode('latin-1'), newline=''), delimiter='\t'))
if len(rows) < 5: fail('csv read %d rows' % len(rows))

m = re.search(rb'\tDevice Info:    \tZel, SNo\. (.*?), FW', body)
if not m: fail('no serial number')
key = hmac.new(secret, m.group(1), hashlib.sha256).digest()
enc = base64.b64decode(text[:-1], validate=True)
if len(enc) != 160: fail('%d enciphered bytes' % len(enc))
dec = subprocess.run(['openssl', 'enc', '-d', '-aes-256-cbc', '-nopad', '-K', key.hex(), '-iv', iv.hex()],
                     input=enc, capture_output=True, check=True).stdout
if len(dec) != 160: fail('%d deciphered bytes' % len(dec))
if zlib.crc32(dec[:156]) != struct.unpack('<I', dec[156:160])[0]: fail('crc')
if hashlib.sha256(body).digest() != dec[16:48]: fail('digest')

# The saved state, finished by a SHA-256 of our own.
K = [0x428a2f98,0x71374491,0xb5c0fbcf,0xe9b5dba5,0x3956c25b,0x59f111f1,0x923f82a4,0xab1c5ed5,
     0xd807aa98,0x12835b01,0x243185be,0x550c7dc3,0x72be5d74,0x80deb1fe,0x9bdc06a7,0xc19bf174,
     0xe49b69c1,0xefbe4786,0x0fc19dc6,0x240ca1cc,0x2de92c6f,0x4a7484aa,0x5cb0a9dc,0x76f988da,
     0x983e5152,0xa831c66d,0xb00327c8,0xbf597fc7,0xc6e00bf3,0xd5a79147,0x06ca6351,0x14292967,
     0x27b70a85,0x2e1b2138,0x4d2c6dfc,0x53380d13,0x650a7354,0x766a0abb,0x81c2c92e,0x92722c85,
     0xa2bfe8a1,0xa81a664b,0xc24b8b70,0xc76c51a3,0xd192e819,0xd6990624,0xf40e3585,0x106aa070,
     0x19a4c116,0x1e376c08,0x2748774c,0x34b0bcb5,0x391c0cb3,0x4ed8aa4a,0x5b9cca4f,0x682e6ff3,
     0x748f82ee,0x78a5636f,0x84c87814,0x8cc70208,0x90befffa,0xa4506ceb,0xbef9a3f7,0xc67178f2]
def rotr(x, n): return ((x >> n) | (x << (32 - n))) & 0xffffffff
def compress(h, block):
    w = list(struct.unpack('>16I', block))
    for i in range(16, 64):
        s0 = rotr(w[i-15], 7) ^ rotr(w[i-15], 18) ^ (w[i-15] >> 3)
        s1 = rotr(w[i-2], 17) ^ rotr(w[i-2], 19) ^ (w[i-2] >> 10)
        w.append((w[i-16] + s0 + w[i-7] + s1) & 0xffffffff)
    a, b, c, d, e, f, g, hh = h
    for i in range(64):
        t1 = (hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) & 0xffffffff
        t2 = ((rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) & 0xffffffff
        a, b, c, d, e, f, g, hh = (t1 + t2) & 0xffffffff, a, b, c, (d + t1) & 0xffffffff, e, f, g
    return [(x + y) & 0xffffffff for x, y in zip(h, [a, b, c, d, e, f, g, hh])]
low, high = struct.unpack('<2I', dec[48:56])
count = low | high << 32
if count != len(body): fail('saved count %d for %d bytes' % (count, len(body)))
h = list(struct.unpack('<8I', dec[56:88]))
tail = dec[88:88 + count % 64] + b'\x80'
tail += b'\0' * ((56 - len(tail)) % 64) + struct.pack('>Q', count * 8)
for i in range(0, len(tail), 64):
    h = compress(h, tail[i:i + 64])
if b''.join(struct.pack('>I', x) for x in h) != dec[16:48]: fail('saved state')
print('OK')
