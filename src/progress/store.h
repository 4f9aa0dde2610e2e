#pragma once

#include "app/service/command.h"
#include "progress/property.h"

/// The current player's progress: properties that the school keeps, and their copies on the device.
///
/// Screens work on the copies. A copy counts as unconfirmed from the moment it changes until the
/// school has answered a write of that value. An unconfirmed copy is never overwritten, only merged
/// with the school's value. A confirmed one follows the school, which can thus reset it.
namespace varnel::progress {

/// The name of the property and of its copy: the base name and the player key.
QString nameOf(Property property);

/// The copy as it is stored: empty when there is none.
QString storedValue(Property property);
/// The copy with whatever it lacks taken from the first value.
QString value(Property property);
/// The stage to play next, 1 to 3.
int currentStage();

/// Changes the copy. Follow it with `start(send(property))`.
void set(Property property, const QString& value);
/// Sets one entry of a completion list to "S", completing a short list first.
void setDone(Property list, int entry);
/// Gives the copy its first value, keeping whatever the school has not confirmed yet.
void startAfresh(Property property);
bool isUnconfirmed(Property property);

/// Asks for the school's value and leaves the copy as it is. A value that lacks the property's
/// form is a failed read.
Task<Answer> read(Property property);
/// Takes in a value that `read` gave: it replaces a confirmed copy and is merged into any other.
void receive(Property property, const QString& payload);

/// Writes the copy to the school. A failure is logged and mended by the next synchronisation.
Routine send(Property property);
/// The same for a value and a full name. A name that is not the player's is just written.
Routine write(QString name, QString value);

/// Reads all eight properties, one after another, and then sends those that are unconfirmed.
Routine synchronise();

} // namespace varnel::progress
