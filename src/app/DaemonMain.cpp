// brevant-ftpd: the server as a service, without window or toolkit.
#include "app/Program.h"

int main(int argc, char* argv[]) {
    app::TProgram program;
    program.Kind = app::TProgramKind::Daemon;
    program.DefaultDir = BREVANT_DAEMON_CONFIG_DIR;
    return app::RunProgram(program, argc, argv);
}
