# The Exec key of a desktop entry that runs the program at `path` without arguments: the path in
# double quotes, escaped for the quoting ( \ " ` $ ), then for the string value ( \ ), and %
# doubled, as desktop entries require.
function(rekenen_desktop_exec out path)
  set(exec "${path}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
  set(${out} "${exec}" PARENT_SCOPE)
endfunction()
