// Lists each path given with basic-ftp and prints one JSON line per path:
// {"path", "ok", "code", "names"}. Usage: node list_paths.js PORT USER PASS PATH...
const ftp = require("basic-ftp");

async function main() {
    const [port, user, password, ...paths] = process.argv.slice(2);
    const client = new ftp.Client(20000);
    await client.access({ host: "127.0.0.1", port: Number(port), user, password });
    for (const path of paths) {
        try {
            const items = await client.list(path);
            console.log(JSON.stringify({ path, ok: true, names: items.map((i) => i.name) }));
        } catch (e) {
            console.log(JSON.stringify({ path, ok: false, code: e.code || null, message: e.message }));
        }
    }
    client.close();
}

main().catch((e) => {
    console.error(e.message);
    process.exit(1);
});
