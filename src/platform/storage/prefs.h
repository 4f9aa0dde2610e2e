#pragma once

#include <QString>
#include <QVariant>

/// Texts and integers that survive a restart. Keys are case-sensitive and every change is committed
/// before the call returns; one that storage refuses reads as made and is committed as soon as
/// storage takes it. A key that is absent or holds the other type reads as the fallback.
namespace varnel::prefs {

QString getString(const QString& key, const QString& fallback = {});
void setString(const QString& key, const QString& value);
int getInt(const QString& key, int fallback = 0);
void setInt(const QString& key, int value);
/// A QString, an int, or invalid when absent.
QVariant value(const QString& key);
bool has(const QString& key);
void remove(const QString& key);
void removeAll();
/// Some change is kept in memory only, because storage refuses it: what the pupil did is lost if
/// the app closes now.
bool cannotSave();

} // namespace varnel::prefs
