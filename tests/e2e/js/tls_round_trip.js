// Uploads a file and downloads it again over FTPS with basic-ftp, with the
// server's certificate as the only authority, and lists the folder.
// Usage: node tls_round_trip.js PORT USER PASS CAFILE LOCAL REMOTE BACK [implicit]
const fs = require("fs");
const ftp = require("basic-ftp");

async function main() {
    const [port, user, password, cafile, local, remote, back, mode] = process.argv.slice(2);
    const client = new ftp.Client(20000);
    await client.access({
        host: "127.0.0.1",
        port: Number(port),
        user,
        password,
        secure: mode === "implicit" ? "implicit" : true,
        secureOptions: { ca: [fs.readFileSync(cafile)] },
    });
    await client.uploadFrom(local, remote);
    await client.downloadTo(back, remote);
    const names = (await client.list()).map((i) => i.name);
    console.log(JSON.stringify({ ok: true, names }));
    client.close();
}

main().catch((e) => {
    console.error(e.message);
    process.exit(1);
});
