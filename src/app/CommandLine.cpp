/*
 * Parses the arguments of both programs into a TCommandLine. Each argument is tried first as an
 * option with a value (TakeValue), then as --user for the daemon, then as --passwd, and last as a
 * switch (TakeSwitch); anything else is an error. Parsing stops at the first error, and afterwards
 * the tool count and CheckCombination add at most one more, so Error holds a single message. Usage
 * and Help give the texts for the kind of program.
 */
#include "app/CommandLine.h"

#include "common/TextUtil.h"

namespace app {

namespace {

// Help joins these texts in order: the common options, then the daemon's or the window's options,
// then the tools.
const char* const kCommonHelp =
    "  --dir DIR          the folder of config.ini, users.ini and the language files\n"
    "  --log-dir DIR      the folder of the daily log files (default: the --dir folder)\n"
    "  --run-dir DIR      the folder of the instance lock (default: the --dir folder)\n";

const char* const kDaemonHelp =
    "  --user NAME        started as root: bind the listener, then serve as NAME\n"
    "  --allow-root       started as root without --user: serve as root all the same\n";

const char* const kWindowHelp =
    "  --headless         no window and no tray: the log goes to standard output,\n"
    "                     SIGINT or SIGTERM disconnect every client and stop the server\n"
    "  -hide, /hide       no tray icon (any letter case)\n";

const char* const kToolHelp =
    "  --passwd LOGIN     set the account's password (asked twice on a terminal, else\n"
    "                     one line of standard input); a new account needs --home\n"
    "  --home DIR         the home folder of an account that --passwd creates\n"
    "  --rights LETTERS   its rights in the home (default DS: download, subfolders)\n"
    "  --list-users       list the accounts: login, home, disabled, totals\n"
    "  --check-config     report every problem of config.ini and users.ini; exit 0\n"
    "                     only when there is none\n"
    "  --make-certificate write a self-signed TLS certificate and its key (ECDSA P-256,\n"
    "                     the key readable by its owner only) where TlsCertificate and\n"
    "                     TlsKey name them (default tls-cert.pem, tls-key.pem)\n"
    "  --help             this text\n"
    "  --version          the program's name and version\n";

// The value of an option given as "--opt VALUE" or "--opt=VALUE"; false when
// `arg` is not that option. A missing value sets the line's error.
bool TakeValue(const std::string& option, int argc, const char* const argv[], int& i,
               std::string& into, TCommandLine& cl) {
    // The prefix test accepts "--dir=VALUE", even with an empty value. An argument such as
    // "--directory" matches neither form and falls through.
    const std::string arg = argv[i];
    if (arg.rfind(option + "=", 0) == 0) {
        into = arg.substr(option.size() + 1);
        return true;
    }
    if (arg != option) return false;
    // When the option is the last argument, true is still returned so the argument is not reported
    // as unknown; the error set here stops the caller's loop.
    if (i + 1 >= argc) {
        cl.Error = option + " needs a value";
        return true;
    }
    // The next argument is taken whatever it is, even one starting with "--", and `i` moves past
    // it.
    into = argv[++i];
    return true;
}

// Accepts exactly "-hide" or "/hide", with "hide" in any letter case. "--hide" is six characters
// and is refused.
bool IsHideSwitch(const std::string& arg) {
    return arg.size() == 5 && (arg[0] == '-' || arg[0] == '/') &&
           common::SameText(arg.substr(1), "hide");
}

// Options that take no value; false when `arg` is none of them.
bool TakeSwitch(TProgramKind kind, const std::string& arg, TCommandLine& cl) {
    // Switches meant for the other program fall through to false and are reported as unknown
    // arguments. A tool switch overwrites Tool, and the caller counts the change.
    if (arg == "--help" || arg == "-h")
        cl.Help = true;
    else if (arg == "--version")
        cl.Version = true;
    else if (arg == "--list-users")
        cl.Tool = TTool::ListUsers;
    else if (arg == "--check-config")
        cl.Tool = TTool::CheckConfig;
    else if (arg == "--make-certificate")
        cl.Tool = TTool::MakeCertificate;
    else if (arg == "--headless")
        cl.Headless = true; // the daemon is always headless; accepted for scripts
    else if (kind == TProgramKind::Window && IsHideSwitch(arg))
        cl.Hide = true;
    else if (kind == TProgramKind::Daemon && arg == "--allow-root")
        cl.AllowRoot = true;
    else
        return false;
    return true;
}

// Runs only when no earlier error is set, and the first of its checks that fails gives the
// message.
void CheckCombination(TCommandLine& cl) {
    if (!cl.Error.empty()) return;
    if (cl.Tool != TTool::Passwd && (!cl.Home.empty() || !cl.Rights.empty()))
        cl.Error = "--home and --rights go with --passwd";
    else if (cl.Tool == TTool::Passwd && cl.Login.empty())
        cl.Error = "--passwd needs a login";
    else if (!cl.User.empty() && cl.AllowRoot)
        cl.Error = "--user and --allow-root exclude each other";
}

} // namespace

TCommandLine ParseCommandLine(TProgramKind kind, int argc, const char* const argv[]) {
    TCommandLine cl;
    // Counts tool changes. --passwd always counts, and a switch counts when it changes Tool. So
    // "--list-users --list-users" counts once and is accepted, while "--passwd a --passwd b"
    // counts two and is refused.
    int tools = 0;
    for (int i = 1; i < argc && cl.Error.empty(); ++i) {
        // Read before TakeValue can advance `i`, so this is the argument that TakeSwitch and the
        // error message see.
        const std::string arg = argv[i];
        if (TakeValue("--dir", argc, argv, i, cl.Dir, cl) ||
            TakeValue("--log-dir", argc, argv, i, cl.LogDir, cl) ||
            TakeValue("--run-dir", argc, argv, i, cl.RunDir, cl) ||
            TakeValue("--home", argc, argv, i, cl.Home, cl) ||
            TakeValue("--rights", argc, argv, i, cl.Rights, cl))
            continue;
        // Only the daemon knows --user; the window reports "unknown argument: --user".
        if (kind == TProgramKind::Daemon && TakeValue("--user", argc, argv, i, cl.User, cl))
            continue;
        if (TakeValue("--passwd", argc, argv, i, cl.Login, cl)) {
            cl.Tool = TTool::Passwd;
            ++tools;
            continue;
        }
        const TTool before = cl.Tool;
        if (!TakeSwitch(kind, arg, cl)) {
            cl.Error = "unknown argument: " + arg;
            break;
        }
        if (cl.Tool != before) ++tools;
    }
    // Checked after the loop, so Tool keeps the last tool named even when the combination is
    // refused.
    if (cl.Error.empty() && tools > 1)
        cl.Error = "--passwd, --list-users, --check-config and --make-certificate exclude each "
                   "other";
    CheckCombination(cl);
    return cl;
}

std::string Usage(TProgramKind kind) {
    if (kind == TProgramKind::Daemon)
        return "usage: brevant-ftpd [--dir DIR] [--log-dir DIR] [--run-dir DIR] "
               "[--user NAME | --allow-root]\n"
               "       brevant-ftpd [--dir DIR] --passwd LOGIN [--home DIR] [--rights LETTERS]\n"
               "       brevant-ftpd [--dir DIR] --list-users | --check-config | "
               "--make-certificate\n"
               "       brevant-ftpd --help | --version";
    return "usage: brevant-ftp-server [--dir DIR] [--log-dir DIR] [--run-dir DIR] [--headless] "
           "[-hide | /hide]\n"
           "       brevant-ftp-server [--dir DIR] --passwd LOGIN [--home DIR] [--rights "
           "LETTERS]\n"
           "       brevant-ftp-server [--dir DIR] --list-users | --check-config | "
           "--make-certificate\n"
           "       brevant-ftp-server --help | --version";
}

// The help lists only the given program's own options, the same ones TakeSwitch accepts for that
// kind.
std::string Help(TProgramKind kind) {
    return std::string("Options:\n") + kCommonHelp +
           (kind == TProgramKind::Daemon ? kDaemonHelp : kWindowHelp) + kToolHelp;
}

} // namespace app
