-- Started by tst_lexornlsp in a headless Neovim: attaches Neovim's own LSP
-- client to "lexorn lsp", opens the file and writes the diagnostics it gets.
local client = vim.lsp.start_client({
  name = "lexorn",
  cmd = { os.getenv("LEXORN_TOOL"), "lsp" },
  root_dir = os.getenv("LEXORN_FOLDER"),
  init_options = { language = "en_US" },
})
vim.cmd("edit " .. vim.fn.fnameescape(os.getenv("LEXORN_FILE")))
vim.lsp.buf_attach_client(0, client)
vim.wait(20000, function() return #vim.diagnostic.get(0) > 0 end, 50)
local lines = { vim.bo.filetype }
for _, d in ipairs(vim.diagnostic.get(0)) do
  table.insert(lines, string.format("%d:%d-%d %s %s", d.lnum, d.col, d.end_col, d.source, d.severity))
end
vim.fn.writefile(lines, os.getenv("LEXORN_OUTPUT"))
vim.lsp.stop_client(client)
vim.cmd("qall!")
