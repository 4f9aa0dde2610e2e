// varnel-media [PATH-PREFIX...]: makes the sounds, pictures and videos that content/ describes.

#include "media/core/builder.h"
#include "media/core/files.h"
#include "media/core/source.h"

#include <QGuiApplication>

#include <iostream>

using namespace varnel::media;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // Fonts need a platform, but no display.
    const QGuiApplication application(argc, argv);
    try {
        Plan plan(VARNEL_PROJECT_DIR, VARNEL_MEDIA_DIR);
        Source::addAllTo(plan);
        const Tally tally = build(plan, QGuiApplication::arguments().mid(1), std::cout);
        return tally.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Error& error) {
        std::cerr << "varnel-media: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
