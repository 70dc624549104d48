#pragma once

#define QV_DECLARE_FIELD(Type, name) Type name{};
#define QV_VISIT_FIELD(Type, name) visit(#name, record.name);

/// The body of a stored record. `FIELDS` applies a macro to the type and name of each field in file order,
/// and the members, the JSON form and access by key all come from that one list. Fields start at zero.
#define QV_RECORD(Name, FIELDS)                                                                                        \
    FIELDS(QV_DECLARE_FIELD)                                                                                           \
    bool operator==(const Name&) const = default;                                                                      \
    template <class Self, class Visitor> static void ForEachField(Self& record, const Visitor& visit)                  \
    {                                                                                                                  \
        FIELDS(QV_VISIT_FIELD)                                                                                         \
    }
