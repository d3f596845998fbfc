# Writes the desktop entry from its template, with the program's path in the Exec key. Within the key's quotes a
# backslash, quote, backquote or dollar takes a backslash before it; the entry's own escaping then doubles every
# backslash; and a per cent sign, which would start a field code, is doubled.
function(orvane_desktop_entry template output program)
    string(REPLACE "\\" "\\\\" quoted "${program}")
    string(REGEX REPLACE "([\"`$])" "\\\\\\1" quoted "${quoted}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "%" "%%" ORVANE_PROGRAM "${quoted}")
    configure_file(${template} ${output} @ONLY)
endfunction()
