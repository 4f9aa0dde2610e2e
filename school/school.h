#pragma once

#include "school/database.h"
#include "school/media_folder.h"
#include "school/outbox.h"
#include "school/request.h"

namespace varnel::school {

/// The school's records and the commands that work on them, with no network.
class School {
public:
    /// Opens the data folder; a new one is made and filled from the seed.
    School(const QString& dataFolder, const QString& mediaFolder);

    /// Runs the command named by the parameter `comando` and returns its payload.
    /// A command that throws has changed nothing.
    QString execute(const Request& request);

    Database database;
    const MediaFolder media;
    const Outbox outbox;
};

} // namespace varnel::school
