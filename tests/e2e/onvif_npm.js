// The npm package `onvif`, a widely used client of the standard, against simulated cameras:
// run by onvif_npm.sh with node inside the "pc" namespace. It discovers the cameras, reads them,
// moves each to a new address the way the client does it on a real camera (read the interface,
// write it back with a new manual address), and checks by a fresh probe and a fresh read that
// they moved. Prints PASS/FAIL lines; exits 1 when any check failed.
//
// usage: node onvif_npm.js MODULE_DIR PLAN_JSON
//   PLAN_JSON: {"cameras": [the simulator's camera entries], "moves": {uuid: {ip, gateway, dns}},
//               "wrongPassword": "..."}
'use strict';

const os = require('os');
const path = require('path');
const fs = require('fs');

// Discovery goes to the real group: only inside the rig's namespace, whose interfaces are the
// loopback and veths named "to-...".
const foreign = Object.keys(os.networkInterfaces()).filter((n) => n !== 'lo' && !n.startsWith('to-'));
if (foreign.length) {
  console.error('refusing to run outside the test namespace (interfaces: ' + foreign.join(', ') + ')');
  process.exit(2);
}

const [moduleDir, planFile] = process.argv.slice(2);
const plan = JSON.parse(fs.readFileSync(planFile, 'utf8'));

const onvif = require(path.join(moduleDir, 'node_modules', 'onvif'));

// Every wait below is bounded by the client's own timeouts; this is the last resort.
setTimeout(() => {
  console.log('FAIL: the client did not finish within 90 s');
  process.exit(1);
}, 90000).unref();

let failed = 0;
function check(what, ok, detail) {
  console.log((ok ? 'PASS: ' : 'FAIL: ') + what);
  if (!ok) {
    failed++;
    if (detail !== undefined) console.log('  got: ' + (typeof detail === 'string' ? detail : JSON.stringify(detail)));
  }
  return ok;
}

// The client's callbacks are called with the camera as `this` and (err, data, xml).
function call(cam, method, ...args) {
  return new Promise((resolve) => cam[method](...args, (err, data, xml) => resolve({ err, data, xml })));
}

const discoveryErrors = [];
onvif.Discovery.on('error', (e) => discoveryErrors.push(String(e)));

// One probe; the client's cameras by endpoint reference (which it does not keep on the camera
// object, so it is read from the match), with the scopes of their match.
async function probe() {
  const byUrn = {};
  const onDevice = (cam, rinfo, xml) => {
    const address = /<[^>]*EndpointReference[^>]*>\s*<[^>]*Address[^>]*>([^<]*)</.exec(xml);
    const scopes = /<[^>]*Scopes[^>]*>([^<]*)</.exec(xml);
    byUrn[address ? address[1].trim() : '?'] = { cam, scopes: scopes ? scopes[1].trim().split(/\s+/) : [] };
  };
  onvif.Discovery.on('device', onDevice);
  await new Promise((resolve) => onvif.Discovery.probe({ timeout: 3000 }, () => resolve()));
  onvif.Discovery.removeListener('device', onDevice);
  return byUrn;
}

function nameFromScopes(scopes) {
  const prefix = 'onvif://www.onvif.org/name/';
  const s = scopes.find((x) => x.startsWith(prefix));
  return s === undefined ? undefined : decodeURIComponent(s.slice(prefix.length));
}

function camera(entry, hostname, password) {
  return new onvif.Cam({
    hostname,
    port: entry.port || 80,
    username: entry.user || 'admin',
    password,
    timeout: 5000,
    autoconnect: false,
  });
}

const urn = (entry) => 'urn:uuid:' + entry.uuid;
const str = (v) => (v === undefined || v === null ? '' : String(v));
const listed = (v) => (Array.isArray(v) ? v : v === undefined ? [] : [v]);

// What a camera of the plan should show: its entry with the simulator's defaults filled in.
function expected(entry) {
  return {
    port: entry.port || 80,
    name: entry.name,
    mac: entry.mac,
    manufacturer: entry.manufacturer,
    model: entry.model,
    version: entry.version,
    sn: entry.sn,
    hardwareId: entry.hardwareId,
    hostname: entry.hostname,
    gateway: entry.gateway,
    dns: entry.dns1,
  };
}

async function readAll(entry, cam, where, want) {
  const label = `${entry.name} (${where})`;
  const time = await call(cam, 'getSystemDateAndTime');
  const skew = time.err ? NaN : (time.data - Date.now()) / 3600000 - (entry.clockOffsetHours || 0);
  check(`${label}: its clock, without an account, shows its offset`, Math.abs(skew) < 0.1, time.err || time.data);
  const caps = await call(cam, 'getCapabilities');
  check(`${label}: capabilities name the device service`, !caps.err && cam.uri && cam.uri.device,
        caps.err ? String(caps.err) : caps.data);

  const info = await call(cam, 'getDeviceInformation');
  const d = info.data || {};
  check(`${label}: device information`,
        !info.err && str(d.manufacturer) === want.manufacturer && str(d.model) === want.model &&
          str(d.firmwareVersion) === want.version && str(d.serialNumber) === want.sn &&
          str(d.hardwareId) === want.hardwareId,
        info.err ? String(info.err) : d);

  const nics = await call(cam, 'getNetworkInterfaces');
  const nic = nics.err ? {} : nics.data[0];
  const v4 = ((nic.IPv4 || {}).config || {});
  check(`${label}: network interface (token, MAC, fixed address and prefix)`,
        !nics.err && nic.$ && nic.$.token === 'eth0' && str((nic.info || {}).hwAddress) === want.mac &&
          v4.DHCP === false && str((v4.manual || {}).address) === where && str((v4.manual || {}).prefixLength) === '24',
        nics.err ? String(nics.err) : nic);

  const gw = await call(cam, 'getNetworkDefaultGateway');
  check(`${label}: gateway`, !gw.err && str((gw.data || {}).IPv4Address) === want.gateway,
        gw.err ? String(gw.err) : gw.data);
  const dns = await call(cam, 'getDNS');
  const manual = listed((dns.data || {}).DNSManual).map((x) => str(x.IPv4Address));
  check(`${label}: DNS (manual)`, !dns.err && dns.data.fromDHCP === false && manual.join(' ') === want.dns,
        dns.err ? String(dns.err) : dns.data);
  const protocols = await call(cam, 'getNetworkProtocols');
  const http = listed((protocols.data || {}).networkProtocols).find((p) => p.name === 'HTTP') || {};
  check(`${label}: HTTP port`, !protocols.err && http.enabled === true && str(http.port) === str(want.port),
        protocols.err ? String(protocols.err) : protocols.data);
  const host = await call(cam, 'getHostname');
  check(`${label}: host name`, !host.err && str((host.data || {}).name) === want.hostname,
        host.err ? String(host.err) : host.data);
  const scopes = await call(cam, 'getScopes');
  const nameScope = listed(scopes.data).find((s) => str(s.scopeItem).startsWith('onvif://www.onvif.org/name/'));
  check(`${label}: the name scope is Configurable`,
        !scopes.err && nameScope && nameScope.scopeDef === 'Configurable' &&
          nameFromScopes([str(nameScope.scopeItem)]) === want.name,
        scopes.err ? String(scopes.err) : scopes.data);
}

// The media services as the client finds them: GetServices tells it whether Media2 is there, and
// it asks Media2 (or Media) for the profiles, each profile's stream address and the snapshot
// address, which the camera hands out on its own address.
async function readMedia(entry, cam, where) {
  const label = `${entry.name} (${where})`;
  const media2 = entry.media2 !== false;
  await call(cam, 'getSystemDateAndTime'); // the client learns the camera's clock for its token
  const services = await call(cam, 'getServices', false);
  check(`${label}: GetServices names Media${media2 ? ' and Media2' : ' only'}`,
        !services.err && !!(cam.uri || {}).media && cam.media2Support === media2,
        services.err ? String(services.err) : { media2Support: cam.media2Support, uri: Object.keys(cam.uri || {}) });
  const profiles = await call(cam, 'getProfiles');
  const tokens = listed(profiles.data).map((p) => str((p.$ || {}).token));
  check(`${label}: two profiles`, !profiles.err && tokens.join(' ') === 'profile_1 profile_2',
        profiles.err ? String(profiles.err) : tokens);
  const port = entry.port || 80;
  for (const [i, token] of tokens.entries()) {
    const stream = await call(cam, 'getStreamUri', { protocol: media2 ? 'RtspUnicast' : 'RTSP', profileToken: token });
    const want = `rtsp://${where}:${entry.rtspPort || 554}/stream${i + 1}`;
    check(`${label}: ${token}'s stream address`, !stream.err && str((stream.data || {}).uri) === want,
          stream.err ? String(stream.err) : stream.data);
  }
  const snapshot = await call(cam, 'getSnapshotUri', { profileToken: 'profile_1' });
  const wantSnapshot = `http://${where}${port === 80 ? '' : ':' + port}/onvif/snapshot.jpg`;
  check(`${label}: the snapshot address`, !snapshot.err && str((snapshot.data || {}).uri) === wantSnapshot,
        snapshot.err ? String(snapshot.err) : snapshot.data);
}

async function main() {
  const all = plan.cameras;
  // The client probes for video transmitters only: a camera that lists only the device type
  // does not match its probe.
  const transmitters = all.filter((c) => (c.types || 'both') !== 'Device');

  const first = await probe();
  check('the probe finds exactly the cameras that are video transmitters',
        JSON.stringify(Object.keys(first).sort()) === JSON.stringify(transmitters.map(urn).sort()),
        Object.keys(first));
  for (const entry of transmitters) {
    const found = first[urn(entry)];
    if (!check(`${entry.name}: found`, !!found)) continue;
    check(`${entry.name}: address and port from its service address, name from its scopes`,
          found.cam.hostname === entry.ip && str(found.cam.port || 80) === str(entry.port || 80) &&
            nameFromScopes(found.scopes) === entry.name,
          { hostname: found.cam.hostname, port: found.cam.port, scopes: found.scopes });
  }

  for (const entry of transmitters) {
    await readAll(entry, camera(entry, entry.ip, entry.password || 'admin'), entry.ip, expected(entry));
    await readMedia(entry, camera(entry, entry.ip, entry.password || 'admin'), entry.ip);

    // A wrong password is refused (by a SOAP fault or, for an HTTP Digest camera, by 401).
    const wrong = camera(entry, entry.ip, plan.wrongPassword);
    await call(wrong, 'getSystemDateAndTime');
    const refused = await call(wrong, 'getDeviceInformation');
    check(`${entry.name}: a wrong password is refused`,
          refused.err && /NotAuthorized|401|Unauthorized/i.test(String(refused.err.message) + str(refused.xml)),
          refused.err ? String(refused.err) : refused.data);
  }

  // The moves, as the client does them: gateway and DNS first, the address last (afterwards the
  // client talks to the new address).
  for (const entry of transmitters) {
    const move = plan.moves[entry.uuid];
    if (!move) continue;
    const cam = camera(entry, entry.ip, entry.password || 'admin');
    await call(cam, 'getSystemDateAndTime');
    await call(cam, 'getCapabilities');
    const gw = await call(cam, 'setNetworkDefaultGateway', { IPv4Address: move.gateway });
    check(`${entry.name}: gateway set (the client reads it back)`,
          !gw.err && str((gw.data || {}).IPv4Address) === move.gateway, gw.err ? String(gw.err) : gw.data);
    const dns = await call(cam, 'setDNS', { fromDHCP: false, DNSManual: [{ type: 'IPv4', IPv4Address: move.dns }] });
    check(`${entry.name}: DNS set (the client reads it back)`,
          !dns.err && listed((dns.data || {}).DNSManual).map((x) => str(x.IPv4Address)).join(' ') === move.dns,
          dns.err ? String(dns.err) : dns.data);
    const nics = await call(cam, 'getNetworkInterfaces');
    const nic = nics.err ? {} : nics.data[0];
    const set = await call(cam, 'setNetworkInterfaces', {
      interfaceToken: nic.$ ? nic.$.token : 'eth0',
      networkInterface: {
        enabled: true,
        IPv4: { enabled: true, DHCP: false, manual: { address: move.ip, prefixLength: 24 } },
      },
    });
    check(`${entry.name}: address set, no reboot needed`, !set.err && (set.data || {}).rebootNeeded === false,
          set.err ? String(set.err) : set.data);
    check(`${entry.name}: the client now talks to the new address`, cam.hostname === move.ip, cam.hostname);
  }

  // A fresh probe and fresh clients: the moved cameras answer from and point to where they are.
  const second = await probe();
  for (const entry of transmitters) {
    const move = plan.moves[entry.uuid];
    const where = move ? move.ip : entry.ip;
    const found = second[urn(entry)];
    check(`${entry.name}: a fresh probe finds it at ${where}`, found && found.cam.hostname === where,
          found ? found.cam.hostname : 'not found');
    const want = expected(entry);
    if (move) Object.assign(want, { gateway: move.gateway, dns: move.dns });
    await readAll(entry, camera(entry, where, entry.password || 'admin'), where, want);
  }

  check('discovery saw nothing it could not read', discoveryErrors.length === 0, discoveryErrors);
}

main()
  .catch((e) => check('the client ran without throwing', false, String(e && e.stack)))
  .finally(() => process.exit(failed ? 1 : 0));
