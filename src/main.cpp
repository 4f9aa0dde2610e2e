#include "app/startup.h"
#include "platform/engine.h"

int main(int, char** argv) {
    // The app takes no options, so Qt is given none either.
    return varnel::runInWindow(1, argv, varnel::firstScene);
}
