// brevant-ftp-server: the server with its operator window (or headless).
#include "app/Program.h"
#include "ui/WindowApp.h"

int main(int argc, char* argv[]) {
    app::TProgram program;
    program.Kind = app::TProgramKind::Window;
    program.DefaultDir = BREVANT_WINDOW_CONFIG_DIR;
    program.RunWindow = ui::RunWindow;
    program.ShowAlreadyRunning = ui::ShowAlreadyRunning;
    return app::RunProgram(program, argc, argv);
}
