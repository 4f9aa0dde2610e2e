-- Days are ISO dates and times are "HH:mm:ss", so both sort as text.

CREATE TABLE books (id INTEGER PRIMARY KEY, title TEXT NOT NULL UNIQUE, lesson_word TEXT NOT NULL);

-- The total experience with which an avatar leaves each level.
CREATE TABLE levels (level INTEGER PRIMARY KEY, points INTEGER NOT NULL);

CREATE TABLE schools (id INTEGER PRIMARY KEY, name TEXT NOT NULL, country INTEGER NOT NULL);

-- Everyone the school has enrolled or employs. Registering with the code adds an account.
CREATE TABLE people (
    id INTEGER PRIMARY KEY,
    school INTEGER NOT NULL REFERENCES schools,
    type TEXT NOT NULL,
    name TEXT NOT NULL,
    email TEXT NOT NULL COLLATE NOCASE,
    code TEXT NOT NULL COLLATE NOCASE UNIQUE
);

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY REFERENCES people,
    user_name TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    recovery_hash TEXT NOT NULL DEFAULT '',
    birth_day TEXT NOT NULL,
    gender INTEGER NOT NULL,
    shares INTEGER NOT NULL,
    english_level INTEGER NOT NULL
);

CREATE VIEW users AS SELECT * FROM people JOIN accounts USING (id);

-- An avatar has no name until the last step of its owner's registration.
CREATE TABLE avatars (
    id INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL UNIQUE REFERENCES accounts,
    name TEXT COLLATE NOCASE UNIQUE,
    class INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE pupil_books (
    pupil INTEGER NOT NULL REFERENCES people,
    book INTEGER NOT NULL REFERENCES books,
    PRIMARY KEY (pupil, book)
);

CREATE TABLE classes (
    id INTEGER PRIMARY KEY,
    school INTEGER NOT NULL REFERENCES schools,
    name TEXT NOT NULL,
    teacher INTEGER NOT NULL REFERENCES people,
    UNIQUE (school, name)
);

CREATE TABLE enrolments (
    class INTEGER NOT NULL REFERENCES classes,
    pupil INTEGER NOT NULL REFERENCES people,
    PRIMARY KEY (class, pupil)
);

CREATE TABLE properties (name TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE answers (
    id INTEGER PRIMARY KEY,
    sheet TEXT NOT NULL,
    item TEXT NOT NULL,
    answer TEXT NOT NULL,
    UNIQUE (sheet, item)
);

CREATE TABLE recordings (name TEXT PRIMARY KEY, wav BLOB NOT NULL);

-- The best score of each lesson, which is also its worth in experience. The kind is "dic" or "cha".
CREATE TABLE marks (
    user INTEGER NOT NULL REFERENCES accounts,
    kind TEXT NOT NULL,
    book INTEGER NOT NULL,
    lessons TEXT NOT NULL,
    points INTEGER NOT NULL,
    PRIMARY KEY (user, kind, book, lessons)
);

-- "Lessons 1 - 3" is kept as its word and its numbers. A Lab visit has the score "-".
-- A line that is sent again, even days later or under another word, is the same line.
CREATE TABLE report_lines (
    id INTEGER PRIMARY KEY,
    user INTEGER NOT NULL REFERENCES accounts,
    day TEXT NOT NULL,
    activity TEXT NOT NULL,
    book_title TEXT NOT NULL,
    lesson_word TEXT NOT NULL,
    lessons TEXT NOT NULL,
    score TEXT NOT NULL,
    started TEXT NOT NULL,
    ended TEXT NOT NULL,
    UNIQUE (user, activity, book_title, lessons, score, started, ended)
);

CREATE TABLE messages (
    id INTEGER PRIMARY KEY,
    sent TEXT NOT NULL,
    sender INTEGER NOT NULL REFERENCES accounts,
    recipient INTEGER NOT NULL REFERENCES accounts,
    text TEXT NOT NULL,
    is_read INTEGER NOT NULL DEFAULT 0
);
