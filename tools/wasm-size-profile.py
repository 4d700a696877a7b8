#!/usr/bin/env python3
"""wasm-size-profile.py: where the bytes of a wasm module go, by name.

Reads a module that carries a name section (linked with --profiling-funcs) and prints
its sections, the biggest functions (body bytes, demangled), the functions grouped by
where they come from, and the data segments with the longest runs of text in them.
The "gzip" column of a group is the group's bodies compressed on their own: a guide to
what a cut would save, not an exact share of the whole file's compressed size.

Usage: tools/wasm-size-profile.py MODULE.wasm [TOP_N]
"""
import gzip
import re
import subprocess
import sys

SECTION_NAMES = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory",
                 6: "global", 7: "export", 8: "start", 9: "element", 10: "code", 11: "data",
                 12: "datacount"}


def leb(data, at):
    result = shift = 0
    while True:
        byte = data[at]
        at += 1
        result |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return result, at


def sections(data):
    if data[:4] != b"\0asm":
        sys.exit("wasm-size-profile: not a wasm module")
    at = 8
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        name = SECTION_NAMES.get(kind, str(kind))
        if kind == 0:
            length, start = leb(data, body)
            name = "custom:" + data[start:start + length].decode("utf-8", "replace")
        yield kind, name, body, size
        at = body + size


def imported_functions(data, body):
    count, at = leb(data, body)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            length, at = leb(data, at)
            at += length
        kind = data[at]
        at += 1
        if kind == 0:
            _, at = leb(data, at)
            functions += 1
        elif kind == 1:
            at += 1
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 2:
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 3:
            at += 2
    return functions


def function_names(data, body, size):
    names = {}
    length, at = leb(data, body)
    at += length
    end = body + size
    while at < end:
        kind = data[at]
        sub_size, sub = leb(data, at + 1)
        if kind == 1:
            count, p = leb(data, sub)
            for _ in range(count):
                index, p = leb(data, p)
                length, p = leb(data, p)
                names[index] = data[p:p + length].decode("utf-8", "replace")
                p += length
        at = sub + sub_size
    return names


def demangled(names):
    order = list(names)
    done = subprocess.run(["c++filt"], input="\n".join(names[i] for i in order),
                          capture_output=True, text=True)
    lines = done.stdout.split("\n") if done.returncode == 0 else []
    if len(lines) < len(order):
        return names
    return {index: lines[n] for n, index in enumerate(order)}


# Where a function comes from, by the first rule its demangled name matches.
GROUPS = [
    ("nlohmann::json", r"nlohmann::"),
    ("float formatting and parsing (musl)", r"^(fmt_fp|pop_arg|printf_core|vfprintf|vsnprintf|snprintf|fmt_[oxu]|out|pad|getint|__floatscan|decfloat|hexfloat|scanexp|strto[fdl]|strtof|__shgetc|__shlim|frexpl?|scalbnl?|copysignl?|fmodl|__fpclassifyl|__signbitl|sn_write|wctomb|__DOUBLE_BITS)$"),
    ("long-double soft float (compiler-rt)", r"^__(add|sub|mul|div|extend|trunc|fix|float|eq|ne|lt|le|gt|ge|unord|cmp)[a-z]*tf[0-9a-z]*$|^__ashlti3|^__lshrti3|^__multi3"),
    ("sorting (std::sort / stable_sort)", r"std::__2::__(stable_sort|inplace_merge|merge_move|insertion_sort|buffered_inplace_merge|sort[0-9]?|introsort|partial_sort|nth_element)"),
    ("libc++ strings and containers", r"^std::__2::(basic_string|vector|__tree|__hash_table|map|unordered_map|deque|__split_buffer|allocator)"),
    ("libc++ other", r"^std::__2::"),
    ("glm", r"^glm::"),
    ("malloc (emmalloc)", r"^(malloc|free|realloc|calloc|emmalloc|aligned_alloc|memalign|posix_memalign|sbrk|claim_more_memory|attempt_allocate|.*_free_region|.*_region).*"),
    ("engine", r"^engine::|^\(anonymous namespace\)::|^Quorvale::"),
    ("app", r"^sinkshot::"),
]


def group_of(name):
    for label, pattern in GROUPS:
        if re.search(pattern, name):
            return label
    if re.match(r"^[A-Z][A-Za-z]+(::|$)", name):
        return "game"
    return "other (libc, runtime, unnamed)"


def text_runs(blob, shortest=24):
    for match in re.finditer(rb"[\x20-\x7e\n\t]{%d,}" % shortest, blob):
        yield match.start(), match.group()


def main():
    path = sys.argv[1]
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    data = open(path, "rb").read()
    parts = list(sections(data))
    print("%-28s %9s" % ("section", "bytes"))
    for _, name, _, size in parts:
        print("%-28s %9d" % (name, size))
    print("%-28s %9d   (gzip -9 of the whole file: %d)" % ("file", len(data), len(gzip.compress(data, 9))))

    imports = 0
    bodies = []
    names = {}
    data_section = None
    for kind, name, body, size in parts:
        if kind == 2:
            imports = imported_functions(data, body)
        elif kind == 10:
            count, at = leb(data, body)
            for n in range(count):
                length, start = leb(data, at)
                bodies.append((imports + n, data[start:start + length]))
                at = start + length
        elif kind == 11:
            data_section = (body, size)
        elif name == "custom:name":
            names = function_names(data, body, size)
    if not names:
        print("\nwasm-size-profile: no name section; link with --profiling-funcs for names")
    names = demangled({index: names.get(index, "#%d" % index) for index, _ in bodies})

    print("\nbiggest functions (body bytes)")
    for index, code in sorted(bodies, key=lambda b: -len(b[1]))[:top]:
        label = names[index]
        print("%7d  %s" % (len(code), label if len(label) <= 150 else label[:147] + "..."))

    groups = {}
    for index, code in bodies:
        groups.setdefault(group_of(names[index]), []).append(code)
    print("\nfunctions by origin        count     bytes   gzip alone")
    for label, codes in sorted(groups.items(), key=lambda g: -sum(map(len, g[1]))):
        joined = b"".join(codes)
        print("%-36s %5d %9d %9d" % (label, len(codes), len(joined), len(gzip.compress(joined, 9))))

    if data_section:
        body, size = data_section
        count, at = leb(data, body)
        print("\ndata segments: %d, %d bytes" % (count, size))
        runs = []
        for _ in range(count):
            flags, at = leb(data, at)
            if flags == 2:
                _, at = leb(data, at)
            if flags in (0, 2):
                while data[at] != 0x0B:  # the offset's constant expression
                    at += 1
                at += 1
            length, at = leb(data, at)
            runs.extend(text_runs(data[at:at + length]))
            at += length
        text_bytes = sum(len(r) for _, r in runs)
        print("text runs of 24+ printable bytes: %d, %d bytes; the longest:" % (len(runs), text_bytes))
        for _, run in sorted(runs, key=lambda r: -len(r[1]))[:top // 3]:
            shown = run[:110].decode("ascii").replace("\n", "\\n").replace("\t", "\\t")
            print("%7d  %s" % (len(run), shown))


if __name__ == "__main__":
    main()
