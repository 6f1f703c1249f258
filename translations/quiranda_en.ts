<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>QUIRANDA</name>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Truco paulista para dois jogadores em rede</source>
        <translation>Truco paulista for two players over a network</translation>
    </message>
    <message>
        <source>Software livre sob a licença GNU GPL, versão 3 ou posterior, sem garantia alguma.</source>
        <translation>Free software under the GNU GPL, version 3 or later, with no warranty whatsoever.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>TRUCO      </source>
        <translation>TRUCO      </translation>
    </message>
    <message>
        <source>SEIS</source>
        <translation>SIX</translation>
    </message>
    <message>
        <source>&amp;SIM</source>
        <translation>&amp;YES</translation>
    </message>
    <message>
        <source>NOVE</source>
        <translation>NINE</translation>
    </message>
    <message>
        <source>DOZE</source>
        <translation>TWELVE</translation>
    </message>
    <message>
        <source>Mão de Onze </source>
        <translation>Hand of Eleven </translation>
    </message>
    <message>
        <source>Mão de Onze para Você</source>
        <translation>Hand of Eleven for You</translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Do you want to play it?</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Como Jogar o TRUCO</source>
        <translation>How to Play TRUCO</translation>
    </message>
    <message>
        <source>SEQUENCIAS, JOGADAS, COMO SE JOGA ?</source>
        <translation>CARD ORDER, TRICKS, HOW TO PLAY</translation>
    </message>
    <message>
        <source>Sequencia Normal:</source>
        <translation>Normal order:</translation>
    </message>
    <message>
        <source>    Essa é a sequência normal do jogo não importando o nipe, quer dizer que sem contar com a manilha o 3 de paus é a maior carta do jogo.</source>
        <translation>    This is the normal order of the cards, whatever the suit: leaving the manilha aside, the 3 of clubs is the highest card of the game.</translation>
    </message>
    <message>
        <source>Manilha:</source>
        <translation>Manilha:</translation>
    </message>
    <message>
        <source>       Para as manilhas uma carta acima da que vira usando a sequencia normal é a manilha, ex se vira 3 a manilha é o 4, se vira 5 é o 6, as manilhas seguem a sequencia dos nipes Paus, Copas, Espada e Ouro.</source>
        <translation>       The manilha is the card one above the turned-up card in the normal order: if a 3 is turned up the manilha is the 4, if a 5 it is the 6. The manilhas rank by suit: clubs, hearts, spades and diamonds.</translation>
    </message>
    <message>
        <source>COMO SE JOGA:</source>
        <translation>HOW TO PLAY:</translation>
    </message>
    <message>
        <source>Tela Cheia 640 x 480           Janela 800 x 600 (Melhor Resolução)</source>
        <translation>Full screen 640 x 480           Window 800 x 600 (best resolution)</translation>
    </message>
    <message>
        <source>Truco paulista a dois, pela rede</source>
        <translation>Truco paulista for two, over the network</translation>
    </message>
    <message>
        <source>Se você estiver conectado e esse é seu 
jogador então de dois cliques se você deseja 
trocar a FOTO ou o NOME.</source>
        <translation>If you are connected and this is your 
player, double-click here to change 
the PHOTO or the NAME.</translation>
    </message>
    <message>
        <source>TRUCO</source>
        <translation>TRUCO</translation>
    </message>
    <message>
        <source>&amp;Novo Jogo</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Novo Jogo, estabelece um Novo Jogo, sem 
que você precise desconectar </source>
        <translation>New Game: starts a new game without 
your having to disconnect</translation>
    </message>
    <message>
        <source>&amp;Truco</source>
        <translation>&amp;Truco</translation>
    </message>
    <message>
        <source>Pede Truco,  Seis, Nove ou Doze </source>
        <translation>Calls Truco, Six, Nine or Twelve</translation>
    </message>
    <message>
        <source>Esconde carta, após clicar o botão desse e 
você clica na carta que deseja Esconder</source>
        <translation>Hides a card: click this button, then 
click the card you want to play face down</translation>
    </message>
    <message>
        <source>Co&amp;rre</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Corre da jogada atual</source>
        <translation>Runs from the current hand</translation>
    </message>
    <message>
        <source>Abre o Servidor que ficara a espera de um 
processo Cliente</source>
        <translation>Opens the server, which waits 
for a client to connect</translation>
    </message>
    <message>
        <source>Conecta com o processo Servidor esta 
conexão é dada por IP ou Host</source>
        <translation>Connects to the server, by its 
IP address or host name</translation>
    </message>
    <message>
        <source>Desconecta atual conexão, independente 
Cliente e Servidor</source>
        <translation>Closes the current connection, 
as client or as server</translation>
    </message>
    <message>
        <source>Opções, configuração de carta, fundo, tempo 
de espera</source>
        <translation>Options: card back, background, 
waiting time</translation>
    </message>
    <message>
        <source>Sair do QUIRANDA</source>
        <translation>Quit QUIRANDA</translation>
    </message>
    <message>
        <source>Mensagens</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Altera as mensagens que serão exibidas a 
você quando o adversário trucar e altera 
também as mensagens padrões que aparecem 
do chat.</source>
        <translation>Changes the messages shown to you 
when your opponent calls truco, and 
also the ready-made chat messages.</translation>
    </message>
    <message>
        <source>HOST:</source>
        <translation>HOST:</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>&amp;Jogo</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Conexão</source>
        <translation>&amp;Connection</translation>
    </message>
    <message>
        <source>&amp;Servidor</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;Cliente</source>
        <translation>&amp;Client</translation>
    </message>
    <message>
        <source>&amp;Abrir sala na internet</source>
        <translation>&amp;Open a room on the internet</translation>
    </message>
    <message>
        <source>&amp;Entrar numa sala</source>
        <translation>&amp;Enter a room</translation>
    </message>
    <message>
        <source>&amp;Desconectar</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tamanho normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Info e Como se Joga...</source>
        <translation>Info and How to Play...</translation>
    </message>
    <message>
        <source>So&amp;m</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Animações</source>
        <translation>&amp;Animations</translation>
    </message>
    <message>
        <source>Continuar contra o computador</source>
        <translation>Continue against the computer</translation>
    </message>
    <message>
        <source>Continuar contra o &amp;computador</source>
        <translation>Continue against the &amp;computer</translation>
    </message>
    <message>
        <source>&amp;Praticar</source>
        <translation>&amp;Practice</translation>
    </message>
    <message>
        <source>Fácil</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Médio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>MANILHA</source>
        <translation>MANILHA</translation>
    </message>
    <message>
        <source>Jogadas</source>
        <translation>Tricks</translation>
    </message>
    <message>
        <source>Mostra as cartas de cada jogada desta mão e quem levou</source>
        <translation>Shows the cards of each trick of this hand and who took it</translation>
    </message>
    <message>
        <source>%1ª JOGADA</source>
        <translation>TRICK %1</translation>
    </message>
    <message>
        <source>CORTA A PRÓXIMA</source>
        <translation>CUTS NEXT</translation>
    </message>
    <message>
        <source>Quem corta o baralho na próxima mão</source>
        <translation>Who cuts the deck for the next hand</translation>
    </message>
    <message>
        <source>A mão joga primeiro na primeira jogada; o pé, por último</source>
        <translation>The mão plays first in the first trick; the pé, last</translation>
    </message>
    <message>
        <source>--------------- Bem Vindo ---------------</source>
        <translation>--------------- Welcome ---------------</translation>
    </message>
    <message>
        <source> O TRUCO CHEGOU A INTERNET... </source>
        <translation> TRUCO HAS COME TO THE INTERNET... </translation>
    </message>
    <message>
        <source>QUIRANDA %1  -  Truco paulista a dois, pela rede</source>
        <translation>QUIRANDA %1  -  Truco paulista for two, over the network</translation>
    </message>
    <message>
        <source>Jogo rápido</source>
        <translation>Quick match</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sala pública, na lista do servidor: sim</source>
        <translation>Public room, in the server&apos;s list: yes</translation>
    </message>
    <message>
        <source>Sala pública, na lista do servidor: não</source>
        <translation>Public room, in the server&apos;s list: no</translation>
    </message>
    <message>
        <source>Procurando parceiro no servidor de encontro %1</source>
        <translation>Looking for a partner on the meeting server %1</translation>
    </message>
    <message>
        <source>%1 - %2 - 4 jogadores</source>
        <translation>%1 - %2 - 4 players</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Nenhuma sala pública esperando</source>
        <translation>No public room waiting</translation>
    </message>
    <message>
        <source>1 mesa esperando jogadores:</source>
        <translation>1 table waiting for players:</translation>
    </message>
    <message>
        <source>%1 mesas esperando jogadores:</source>
        <translation>%1 tables waiting for players:</translation>
    </message>
    <message>
        <source>Procurando um parceiro para uma partida de dois, regras %1...</source>
        <translation>Looking for a partner for a game of two, %1 rules...</translation>
    </message>
    <message>
        <source>Esperando há %1</source>
        <translation>Waiting for %1</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Parceiro encontrado: aguardando a entrada dele na sala</source>
        <translation>Partner found: waiting for them to enter the room</translation>
    </message>
    <message>
        <source>Parceiro encontrado: entrando na sala dele</source>
        <translation>Partner found: entering their room</translation>
    </message>
    <message>
        <source>1 mesa esperando jogadores</source>
        <translation>1 table waiting for players</translation>
    </message>
    <message>
        <source>%1 mesas esperando jogadores</source>
        <translation>%1 tables waiting for players</translation>
    </message>
    <message>
        <source>Este servidor de encontro não mostra salas públicas: passe o código</source>
        <translation>This meeting server shows no public rooms: pass on the code</translation>
    </message>
    <message>
        <source>Jogo &amp;rápido</source>
        <translation>&amp;Quick match</translation>
    </message>
    <message>
        <source>Jogadores:</source>
        <translation>Players:</translation>
    </message>
    <message>
        <source>Lugares da mesa</source>
        <translation>Seats at the table</translation>
    </message>
    <message>
        <source>Sua dupla</source>
        <translation>Your pair</translation>
    </message>
    <message>
        <source>Adversários</source>
        <translation>Opponents</translation>
    </message>
    <message>
        <source>Nível do computador:</source>
        <translation>Computer&apos;s level:</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Parceiro</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Este jogador passa a ser o seu parceiro</source>
        <translation>This player becomes your partner</translation>
    </message>
    <message>
        <source>Sortear</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Sorteia o seu parceiro entre os outros três lugares</source>
        <translation>Draws your partner among the other three seats</translation>
    </message>
    <message>
        <source>Começar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>lugar vazio</source>
        <translation>empty seat</translation>
    </message>
    <message>
        <source>%1 (você)</source>
        <translation>%1 (you)</translation>
    </message>
    <message>
        <source>Tirar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>TRUCO!</source>
        <translation>TRUCO!</translation>
    </message>
    <message>
        <source>SEIS!</source>
        <translation>SIX!</translation>
    </message>
    <message>
        <source>NOVE!</source>
        <translation>NINE!</translation>
    </message>
    <message>
        <source>DOZE!</source>
        <translation>TWELVE!</translation>
    </message>
    <message>
        <source>Nós fizemos 1 ponto — %1 x %2</source>
        <translation>We made 1 point — %1 x %2</translation>
    </message>
    <message>
        <source>Nós fizemos %3 pontos — %1 x %2</source>
        <translation>We made %3 points — %1 x %2</translation>
    </message>
    <message>
        <source>Eles fizeram 1 ponto — %1 x %2</source>
        <translation>They made 1 point — %1 x %2</translation>
    </message>
    <message>
        <source>Eles fizeram %3 pontos — %1 x %2</source>
        <translation>They made %3 points — %1 x %2</translation>
    </message>
    <message>
        <source>Nós</source>
        <translation>Us</translation>
    </message>
    <message>
        <source>Eles</source>
        <translation>Them</translation>
    </message>
    <message>
        <source>MÃO</source>
        <translation>MÃO</translation>
    </message>
    <message>
        <source>Rolar: %1</source>
        <translation>Scroll: %1</translation>
    </message>
    <message>
        <source>ás</source>
        <translation>ace</translation>
    </message>
    <message>
        <source>dois</source>
        <translation>two</translation>
    </message>
    <message>
        <source>três</source>
        <translation>three</translation>
    </message>
    <message>
        <source>quatro</source>
        <translation>four</translation>
    </message>
    <message>
        <source>cinco</source>
        <translation>five</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sete</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>dez</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>onze</source>
        <translation>eleven</translation>
    </message>
    <message>
        <source>doze</source>
        <translation>twelve</translation>
    </message>
    <message>
        <source>você</source>
        <translation>you</translation>
    </message>
    <message>
        <source>virada</source>
        <translation>face down</translation>
    </message>
    <message>
        <source>Carta: %1</source>
        <translation>Card: %1</translation>
    </message>
    <message>
        <source>Carta jogada por você: %1</source>
        <translation>Card you played: %1</translation>
    </message>
    <message>
        <source>Carta jogada por %1: %2</source>
        <translation>Card played by %1: %2</translation>
    </message>
    <message>
        <source>Vira: %1</source>
        <translation>Turned-up card: %1</translation>
    </message>
    <message>
        <source>Sua carta %1: %2</source>
        <translation>Your card %1: %2</translation>
    </message>
    <message>
        <source>Carta %1 de %2</source>
        <translation>Card %1 of %2</translation>
    </message>
    <message>
        <source>%1ª jogada, sua carta: %2</source>
        <translation>Trick %1, your card: %2</translation>
    </message>
    <message>
        <source>%1ª jogada, carta de %2: %3</source>
        <translation>Trick %1, card of %2: %3</translation>
    </message>
    <message>
        <source>Cortar o baralho na carta %1 de %2</source>
        <translation>Cut the deck at card %1 of %2</translation>
    </message>
    <message>
        <source>Placar: %1 %2, %3 %4</source>
        <translation>Score: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Novo jogo</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>nove</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>truco</source>
        <translation>truco</translation>
    </message>
    <message>
        <source>Pedir %1</source>
        <translation>Call %1</translation>
    </message>
    <message>
        <source>Esconder a próxima carta</source>
        <translation>Hide the next card</translation>
    </message>
    <message>
        <source>Correr</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Abrir servidor</source>
        <translation>Open a server</translation>
    </message>
    <message>
        <source>Conectar a um servidor</source>
        <translation>Connect to a server</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Editar as mensagens</source>
        <translation>Edit the messages</translation>
    </message>
    <message>
        <source>Mensagem rápida %1</source>
        <translation>Quick message %1</translation>
    </message>
    <message>
        <source>Jogadas desta mão</source>
        <translation>Tricks of this hand</translation>
    </message>
    <message>
        <source>%1 de paus</source>
        <translation>%1 of clubs</translation>
    </message>
    <message>
        <source>%1 de ouros</source>
        <translation>%1 of diamonds</translation>
    </message>
    <message>
        <source>%1 de copas</source>
        <translation>%1 of hearts</translation>
    </message>
    <message>
        <source>%1 de espadas</source>
        <translation>%1 of spades</translation>
    </message>
    <message>
        <source>carta</source>
        <translation>card</translation>
    </message>
    <message>
        <source>Manilha: %1</source>
        <translation>Manilha: %1</translation>
    </message>
    <message>
        <source>Vale %1</source>
        <translation>Worth %1</translation>
    </message>
    <message>
        <source>Conversa: escreva e tecle Enter</source>
        <translation>Chat: type and press Enter</translation>
    </message>
    <message>
        <source>Registro da partida e da conversa</source>
        <translation>Log of the match and the chat</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Botões do jogo</source>
        <translation>Game buttons</translation>
    </message>
    <message>
        <source>Conversa</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Mensagens rápidas</source>
        <translation>Quick messages</translation>
    </message>
    <message>
        <source>Esta mão</source>
        <translation>This hand</translation>
    </message>
    <message>
        <source>Você</source>
        <translation>You</translation>
    </message>
    <message>
        <source>%1, na vez</source>
        <translation>%1, to play</translation>
    </message>
    <message>
        <source>Última jogada, sua carta: %1</source>
        <translation>Last trick, your card: %1</translation>
    </message>
    <message>
        <source>Última jogada, carta de %1: %2</source>
        <translation>Last trick, card of %1: %2</translation>
    </message>
    <message>
        <source>%1 diz: %2</source>
        <translation>%1 says: %2</translation>
    </message>
    <message>
        <source>Regras: %1</source>
        <translation>Rules: %1</translation>
    </message>
    <message>
        <source>MANILHAS</source>
        <translation>MANILHAS</translation>
    </message>
    <message>
        <source>O programa de %1 não conhece as regras %2: a partida não começa.</source>
        <translation>%1&apos;s program does not know the %2 rules: the match does not start.</translation>
    </message>
    <message>
        <source>O programa de %1 não conhece as regras %2: a partida não começa. Escolha outras regras para jogar com ele.</source>
        <translation>%1&apos;s program does not know the %2 rules: the match does not start. Choose other rules to play with them.</translation>
    </message>
    <message>
        <source>A mesa de %1 joga com regras que esta versão não conhece (&quot;%2&quot;): a partida não começa.</source>
        <translation>%1&apos;s table plays by rules this version does not know (&quot;%2&quot;): the match does not start.</translation>
    </message>
    <message>
        <source>A mesa de %1 joga %2, que esta versão não conhece: só o truco paulista.</source>
        <translation>%1&apos;s table plays %2, which this version does not know: only truco paulista.</translation>
    </message>
    <message>
        <source>O programa de %1 só joga truco paulista: a partida em %2 não começa.</source>
        <translation>%1&apos;s program only plays truco paulista: the match of %2 does not start.</translation>
    </message>
    <message>
        <source>O programa de %1 só joga truco paulista: a partida em %2 não começa. Escolha o truco paulista para jogar com ele.</source>
        <translation>%1&apos;s program only plays truco paulista: the match of %2 does not start. Choose truco paulista to play with them.</translation>
    </message>
    <message>
        <source>    O jogo de truco tem 3 
rodadas ou jogadas e ganha 
quem alcançar 12 pontos. A 
cada jogada vence a carta 
maior, quem vencer duas 
jogadas ganha um ponto no 
placar geral.
   Se acontecer de o adversário
jogar um 2 e você também
sendo que não é manilha a
jogada esta empatada, se
isso acontecer na primeira
jogada vale a segunda, se
isso acontecer na segunda ou 
na terceira vale a primeira, e 
se acontecer na primeira e na 
segunda vale a terceira, se isso 
acontecer nas tres na terceira 
quem teve o nipe maior 
ganha.

  O TRUCO

  Quando o jogo não esta 
trucado vale 1 ponto e você 
e o micro podem trucar, 
quando o primeiro ex o advrs. 
trucar você tem direito de 
aceitar ou não, se aceitar o 
jogo passa a valer 3 pontos, e 
você pode pedir 6, ele pode 
pedir 9 e você 12, mas se 
você não aceitar o truco ele 
ganha o valor do jogo atual. 

   Mão de Onze e Escuro

    Quando alguem estiver 
com 11 pontos e o outro não 
ele tera mão de onze, quer 
dizer ele só jogara se quizer, 
se ele jogar e perder seu 
oponente ganhara 3 pontos 
cada vez, se ele não for, seu 
oponente ganhara 1 ponto.
    Quando os dois tiverem 11 
pontos então esta é a escura 
onde o jogador não pode ver 
as cartas é jogar na sorte.

   Outras regras

    Quem abre o jogo escolhe 
as regras.
    Manilha velha: manilhas 
fixas, 4 de paus (zap), 7 de 
copas, ás de espadas e 7 de 
ouros, nessa ordem.
    Baralho limpo: sem os 4, 
5, 6 e 7, com 24 cartas; se 
vira 3 a manilha é o 10.
    Truco mineiro: manilhas 
fixas; a mão vale 2, o truco 
4, depois 6, 10 e 12, e quem 
não aceita dá o valor de 
antes do pedido. Com 10 
pontos é a mão de dez: jogada 
vale 4, recusada dá 2 ao 
outro. Dez a dez é a mão de 
ferro, às cegas. Três jogadas 
empatadas: ninguém marca.

   Aposto que você vai 
adorar...</source>
        <translation>    A hand of truco has 3 rounds, or tricks, and whoever reaches 12 points wins. Each trick goes to the higher card; whoever wins two tricks scores a point on the match score.
   If your opponent plays a 2 and so do you, and it is not the manilha, the trick is tied. If that happens in the first trick, the second decides; if it happens in the second or the third, the first decides; if it happens in the first and the second, the third decides; if it happens in all three, whoever had the higher suit in the third wins.

  TRUCO

  While nobody has called truco the hand is worth 1 point, and both you and the computer may call it. When one of you, say your opponent, calls truco, you may accept or not. If you accept, the hand is worth 3 points, and you may ask for 6, he for 9 and you for 12; but if you do not accept the truco, he wins what the hand was worth until then.

   Hand of Eleven and the Dark Hand

    When one player has 11 points and the other does not, he has the hand of eleven: he plays it only if he wants to. If he plays it and loses, his opponent scores 3 points; if he does not play it, his opponent scores 1 point.
    When both have 11 points, it is the dark hand (escura): nobody can see the cards, and the hand is played by luck.

   Other rule sets

    Whoever opens the game chooses the rules.
    Manilha velha: fixed manilhas, the 4 of clubs (zap), the 7 of hearts, the ace of spades and the 7 of diamonds, in that order.
    Baralho limpo (clean deck): without the 4s, 5s, 6s and 7s, 24 cards; when a 3 is turned up the manilha is the 10.
    Truco mineiro: fixed manilhas; a hand is worth 2, truco 4, then 6, 10 and 12, and refusing gives the value before the call. At 10 points it is the hand of ten: played it is worth 4, refused it gives 2 to the other side. Ten to ten is the hand of iron, played blind. Three tied tricks: nobody scores.

   I bet you will love it...</translation>
    </message>
    <message>
        <source>Manilhas: %1, %2, %3, %4</source>
        <translation>Manilhas: %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>PÉ</source>
        <translation>PÉ</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>TEN</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message>
        <source>Manilha velha</source>
        <translation>Manilha velha (fixed manilhas)</translation>
    </message>
    <message>
        <source>Baralho limpo</source>
        <translation>Baralho limpo (clean deck)</translation>
    </message>
    <message>
        <source>Truco mineiro</source>
        <translation>Truco mineiro</translation>
    </message>
    <message>
        <source>Truco paulista</source>
        <translation>Truco paulista</translation>
    </message>
</context>
</TS>
