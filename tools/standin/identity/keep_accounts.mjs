// Keeps the identity emulator's accounts in a folder while it runs: whenever
// they change (an account registered, a password or a name changed, a
// sign-in), the emulator hub exports them there, so that they outlive the
// emulator however it ends. Its own export on exit needs a clean shutdown.
//
//   node keep_accounts.mjs <identity base URL> <hub base URL> <project> <folder> <emulator pid>
const [base, hub, project, folder, emulatorPid] = process.argv.slice(2);
const everyMs = 2000;

function emulatorRunning() {
  try {
    process.kill(Number(emulatorPid), 0);
    return true;
  } catch {
    return false;
  }
}

// The emulator takes "owner" as the bearer of administrative calls.
async function accounts() {
  const answer = await fetch(
    `${base}/identitytoolkit.googleapis.com/v1/projects/${project}/accounts:batchGet?maxResults=1000`,
    { headers: { Authorization: "Bearer owner" } });
  if (!answer.ok) throw new Error(`accounts:batchGet failed with status ${answer.status}`);
  const { users = [] } = await answer.json();
  return JSON.stringify(users);
}

async function exportAccounts() {
  const answer = await fetch(`${hub}/_admin/export`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ path: folder, initiatedBy: "keep_accounts", targets: ["auth"] }),
  });
  if (!answer.ok) throw new Error(`the export failed with status ${answer.status}`);
}

let kept = null;
while (emulatorRunning()) {
  try {
    const now = await accounts();
    if (now !== kept) {
      await exportAccounts();
      kept = now;
    }
  } catch (error) {
    // The emulator is starting or stopping; the next round tries again.
    if (!emulatorRunning()) break;
    console.error(`keep_accounts: ${error.message}`);
  }
  await new Promise((resolve) => setTimeout(resolve, everyMs));
}
